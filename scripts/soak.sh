#!/usr/bin/env bash
# The soak test (tests/soak) at length, on a virtual display and the
# PulseAudio null sink of scripts/with-services.sh:
#
#   bash scripts/soak.sh [ROUNDS]              # 200 rounds after the warm-up (about 40 min)
#   bash scripts/soak.sh --valgrind [ROUNDS]   # memcheck, 1 round by default
#   bash scripts/soak.sh --heaptrack [ROUNDS]  # heaptrack, 4 rounds by default
#
# Each round prints what the process holds (resident memory, heap in use,
# open files, live objects, running timers, sound devices); the end prints
# the memory figures as ratios to the warm-up's. The valgrind run reports
# definite leaks only, with tests/soak/valgrind.supp hiding the libraries'
# own (Qt's plugins, fontconfig, PulseAudio, GStreamer); its log is
# build/soak-valgrind.log. The heaptrack run writes build/soak.heaptrack.*.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD_DIR=${BUILD_DIR:-build}
MODE=plain
case "${1:-}" in
  --valgrind) MODE=valgrind; shift ;;
  --heaptrack) MODE=heaptrack; shift ;;
esac
case "$MODE" in
  plain) ROUNDS=${1:-200} ;;
  valgrind) ROUNDS=${1:-1} ;;
  heaptrack) ROUNDS=${1:-4} ;;
esac

cmake --build "$BUILD_DIR" --target soak_tests >/dev/null
BIN="$BUILD_DIR/tests/soak/soak_tests"
export ORVANTA_SOAK_ROUNDS="$ROUNDS" QT_QPA_PLATFORM=offscreen
case "$MODE" in
  plain)
    exec bash scripts/with-services.sh "$BIN" --gtest_filter='Soak.*' ;;
  valgrind)
    # PCRE2's compiled patterns read 16 bytes at a time past a string's end,
    # which memcheck reports; the interpreter does not.
    export QT_ENABLE_REGEXP_JIT=0
    status=0
    bash scripts/with-services.sh valgrind --tool=memcheck --leak-check=full \
      --show-leak-kinds=definite --errors-for-leak-kinds=definite --num-callers=40 \
      --suppressions="$ROOT/tests/soak/valgrind.supp" --log-file="$BUILD_DIR/soak-valgrind.log" \
      "$BIN" --gtest_filter='Soak.*' || status=$?
    grep -E "definitely lost|ERROR SUMMARY" "$BUILD_DIR/soak-valgrind.log"
    exit $status ;;
  heaptrack)
    exec bash scripts/with-services.sh heaptrack -o "$BUILD_DIR/soak.heaptrack" "$BIN" --gtest_filter='Soak.*' ;;
esac
