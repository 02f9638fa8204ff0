#!/usr/bin/env bash
# Screenshots of the sentence windows (puzzle, drag-and-drop, arranging,
# dictation, translation) before and after their check, taken by their window
# tests on the offscreen platform over the test course:
#   scripts/sentence-screenshots.sh [OUTDIR]   (default: BUILD_DIR/screenshots/sentences)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}
OUT=${1:-$BUILD/screenshots/sentences}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
cmake --build "$BUILD" -j2 --target ukladanka_ui_tests zdaniadd_ui_tests zdania_ui_tests >/dev/null
for t in TfrmUkladanka/ui/ukladanka_ui_tests TfrmZdaniaDD/ui/zdaniadd_ui_tests TfrmZdania/ui/zdania_ui_tests; do
  ORVANTA_SHOTS_DIR="$OUT" QT_QPA_PLATFORM=offscreen "$BUILD/src/exercises/$t" >/dev/null
done
ls "$OUT"/*.png
