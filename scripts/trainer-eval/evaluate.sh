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
"$cli" trainer-slownik --words "$words" --out "$out/task" >/dev/null

for list in "$out"/*.list; do
    base="${list%.list}"
    [ -s "$base.out" ] && [ "$base.out" -nt "$list" ] && continue
    half=$(( ($(wc -l < "$list") + 1) / 2 ))
    split -l "$half" "$list" "$base.part."
    for p in "$base".part.??; do
        "$cli" trainer-batch --list "$p" --dir "$out/task" --minimum-good-share 0 > "$p.out" &
    done
    wait
    cat "$base".part.??.out > "$base.out"
    rm -f "$base".part.*
done

python3 "$here/evaluate.py" "$out"
