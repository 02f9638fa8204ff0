#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, then runs each target for a
# bounded time, seeded from the sample course and the test fixtures.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS is each target's time (default 60). A crash stops the script with
# the target's report; the input is kept as build-fuzz/crashes/<target>/crash-*.
# The corpus grows in build-fuzz/corpus/<target> and is reused by later runs.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
SECONDS_EACH=${1:-60}
shift || true
FUZZ_DIR=${FUZZ_DIR:-build-fuzz}
JOBS=${FUZZ_JOBS:-2}

if [ ! -f "$FUZZ_DIR/build.ninja" ]; then
  LAUNCHER=()
  if command -v ccache >/dev/null; then LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  CC=clang CXX=clang++ cmake -S . -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${LAUNCHER[@]}" \
    -DORVANTA_FUZZ=ON -DORVANTA_BUILD_TESTS=OFF -DORVANTA_BUILD_BENCH=OFF >/dev/null
else
  cmake "$FUZZ_DIR" >/dev/null # picks up a target added since
fi

mapfile -t LINES < "$FUZZ_DIR/fuzz/targets.txt"
declare -A SEEDS=() DICTS=()
NAMES=()
for line in "${LINES[@]}"; do
  IFS=$'\t' read -r name seeds dict <<<"$line"
  SEEDS[$name]=$seeds
  DICTS[$name]=${dict:-}
  NAMES+=("$name")
done
if [ $# -gt 0 ]; then NAMES=("$@"); fi

BUILD_TARGETS=()
for n in "${NAMES[@]}"; do BUILD_TARGETS+=("fuzz_$n"); done
cmake --build "$FUZZ_DIR" -j "$JOBS" --target "${BUILD_TARGETS[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
# The targets write each input as a file (and some readers write back, e.g. a
# damaged file's .bak): in memory that costs no disk syncs.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
status=0
for n in "${NAMES[@]}"; do
  corpus="$FUZZ_DIR/corpus/$n"
  crashes="$FUZZ_DIR/crashes/$n"
  mkdir -p "$corpus" "$crashes"
  seeds=()
  for g in ${SEEDS[$n]}; do
    for f in $ROOT/$g; do [ -f "$f" ] && seeds+=("$f"); done
  done
  seed_dir=$(mktemp -d)
  for f in "${seeds[@]}"; do cp "$f" "$seed_dir/$(echo "$f" | md5sum | cut -c1-12)-$(basename "$f")"; done
  log="$FUZZ_DIR/fuzz-$n.log"
  dict=()
  if [ -n "${DICTS[$n]:-}" ]; then dict=(-dict="$ROOT/${DICTS[$n]}"); fi
  if "$FUZZ_DIR/fuzz/fuzz_$n" "$corpus" "$seed_dir" "${dict[@]}" -max_total_time="$SECONDS_EACH" -max_len=65536 \
       -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$crashes/" -print_final_stats=1 >"$log" 2>&1; then
    runs=$(grep -m1 '^stat::number_of_executed_units' "$log" | awk '{print $2}')
    echo "fuzz $n: ${runs:-?} runs in ${SECONDS_EACH}s, no crash"
  else
    echo "fuzz $n: FAILED, see $log and $crashes" >&2
    grep -E 'ERROR|runtime error|SUMMARY' "$log" | head -5 >&2 || true
    status=1
  fi
  rm -rf "$seed_dir"
done
exit $status
