#!/usr/bin/env bash
# Runs the trainer evaluation: synthesizes the set (synthesize.py), recognizes
# every list with orvanta-cli trainer-batch (the phrase results kept whatever
# their words scored, so that thresholds can be chosen afterwards), then
# evaluate.py chooses the score thresholds on the tuning part only and reports
# both parts. Usage: scripts/trainer-eval/evaluate.sh [OUT] (default build/trainer-eval).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${1:-$root/build/trainer-eval}"
cli="${ORVANTA_CLI:-$root/build/bin/orvanta-cli}"

python3 "$here/synthesize.py" "$out" >/dev/null

# The pronunciation files for every word of the set.
words="$(awk -F'\t' '!/^#/ && NF {print $3; w=$4; gsub(/[.?,!]/, "", w); print toupper(w)}' "$here/phrases.txt" |
         tr ' ' '/' | tr '\n' '/')"
# One task folder per recognizer running at once: each writes its tmp.dct and tmp.lat.
for t in aa ab; do
    "$cli" trainer-slownik --words "$words" --out "$out/task-$t" >/dev/null
done

# STEP=1 (the default) takes the whole set, which the held-out part's unseen
# half (its odd-numbered phrases) needs; STEP=2 recognizes every second phrase
# of each condition, in half the time.
step="${STEP:-1}"
for full in "$out"/*.list; do
    base="${full%.list}"
    list="$base.step$step"
    awk -F'\t' -v s="$step" '$4 % s == 0' "$full" > "$list"
    [ -s "$base.out" ] && [ "$base.out" -nt "$full" ] && [ "$(wc -l < "$base.out")" = "$(wc -l < "$list")" ] && continue
    half=$(( ($(wc -l < "$list") + 1) / 2 ))
    split -l "$half" "$list" "$base.part."
    for p in "$base".part.??; do
        "$cli" trainer-batch --list "$p" --dir "$out/task-${p##*.}" --minimum-good-share 0 > "$p.out" &
    done
    wait
    cat "$base".part.??.out > "$base.out"
    rm -f "$base".part.* "$list"
done

python3 "$here/evaluate.py" "$out"
