#!/usr/bin/env bash
# Screenshots of the pronunciation trainer on the sample lessons: the lesson
# grid with its phrase popup, and the lesson window after a recognized attempt
# in waveform and in spectrogram view with word bands.
#   scripts/trainer-screenshots.sh [OUTDIR]   (default: build/screenshots)
# writes trainer-lessons.png, trainer-lesson-waveform.png and
# trainer-lesson-spectrogram.png. Needs the built project and espeak-ng.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="${BUILD_DIR:-$root/build}/bin"
out="${1:-$root/build/screenshots}"
skin=$(mktemp -d)
trap 'rm -rf "$skin"' EXIT
QT_QPA_PLATFORM=offscreen "$bin/orvanta-skingen" "$skin/skin" >/dev/null
QT_QPA_PLATFORM=offscreen "$bin/orvanta-trainer-shots" --skin "$skin/skin" --sample "$root/sample" --out "$out"
