#!/usr/bin/env bash
# Screenshots of the grammar course's text kinds before and after their check,
# on a copy of the mode-2 sample installation (called by screenshots.sh):
#   scripts/screenshots-varda.sh OUTDIR
# writes OUTDIR/tfgr-before.png, tfgr-after.png, wpisywaniegr-before.png,
# wpisywaniegr-after.png, pelne-before.png, pelne-after.png,
# mctekst-before.png and mctekst-after.png.
set -uo pipefail
source "$(dirname "$0")/lib/drive-orvanta.sh"
OUT=${1:?OUTDIR}
SAMPLE=${SAMPLE_DIR:-$ORV_BUILD/sample}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
trap orv_stop EXIT
fail() { echo "screenshots: $*" >&2; exit 1; }
orv_start_on_sample "$SAMPLE" varda || fail "the program did not start on the mode-2 sample"

orv_create_profile "Ewa"
orv_click $ORV_FIRST_ENTRY
orv_wait_role frmMain 20 || fail "the main window did not show"
orv_click $ORV_LEARNING
orv_wait_role frmWyborCwiczenia 20 || fail "the table of contents did not show"
orv_click 286 735   # btnExpand: every group open
sleep 1
row() { echo $((166 + $1 * 24 + 12)); }
back_to_toc() {
  orv_key Escape
  orv_wait_role frmWyborCwiczenia 20 || fail "the table of contents did not come back after $1"
  sleep 0.5
}

# True/false "[03] Present Continuous – poprawne czy błędne?" (row 3): three
# sentences marked (the sheet is at 100, 231, its content 12, 10 in; rows 27
# pixels apart), checked.
orv_click 350 "$(row 3)"
orv_wait_role frmTFGr 20 || fail "the true/false window did not show"
sleep 1.5
orv_key space       # the one-time notice of a new learner
for r in 0 1 2; do orv_click 158 $((278 + r * 27)); done
orv_click 228 $((278 + 3 * 27))
orv_move 600 150
orv_shot "$OUT/tfgr-before.png"
orv_click 908 297   # btnSpr (808, 272; 200 x 50)
sleep 1
orv_move 600 150
orv_shot "$OUT/tfgr-after.png"
back_to_toc "true/false"

# Full-text typing "[02] Present Simple – dzień Toma" (row 2): two gaps typed.
orv_click 350 "$(row 2)"
orv_wait_role frmWpisywaniePelne 20 || fail "the full-text typing window did not show"
sleep 1.5
orv_type "gets"; orv_key Return
orv_type "has"; orv_key Return
orv_move 600 150
orv_shot "$OUT/pelne-before.png"
orv_click 908 678   # btnSpr (808, 662; 200 x 32)
sleep 1
orv_move 600 150
orv_shot "$OUT/pelne-after.png"
back_to_toc "full-text typing"

# Grammar gap typing "[04] Present Simple – uzupełnij zdania" (row 4): the
# first sentence drawn, one word typed, checked with Enter.
orv_click 350 "$(row 4)"
orv_wait_role frmWpisywanieGr 20 || fail "the grammar gap typing window did not show"
sleep 1.5
orv_type "goes"
orv_move 600 150
orv_shot "$OUT/wpisywaniegr-before.png"
orv_key Return
sleep 1
orv_move 600 150
orv_shot "$OUT/wpisywaniegr-after.png"
back_to_toc "grammar gap typing"

# Multiple choice in text "[04] Past Simple – opowiadanie" (row 10): the
# first gap's list open, then checked.
orv_click 350 "$(row 10)"
orv_wait_role frmMCTekst 20 || fail "the multiple choice in text window did not show"
sleep 1.5
orv_key space
orv_click 240 142   # the first gap (the text starts at 68, 130)
sleep 0.5
orv_shot "$OUT/mctekst-before.png"
orv_click 250 164   # its list's first row: the right option
sleep 0.5
orv_click 802 276   # btn_Spr (702, 260; 200 x 32)
sleep 1
orv_move 600 150
orv_shot "$OUT/mctekst-after.png"

for f in tfgr-before tfgr-after pelne-before pelne-after wpisywaniegr-before wpisywaniegr-after mctekst-before mctekst-after; do
  echo "$OUT/$f.png"
done
