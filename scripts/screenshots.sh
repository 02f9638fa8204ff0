#!/usr/bin/env bash
# Screenshots of the login, main, settings, table-of-contents and help windows
# and of exercise windows before and after their check, of the program on a copy of the mode-1 sample installation, taken on a
# virtual X display while xdotool drives the program:
#   scripts/screenshots.sh [OUTDIR]    (default: BUILD_DIR/screenshots)
# writes OUTDIR/login.png, main.png, settings.png, selection.png, help.png,
# and the exercise windows before and after their check: wpisywanie-before.png,
# wpisywanie-after.png, test2-before.png and test2-after.png; then, drawn by
# orvanta-mediashots on the same installation, the speech analyzer with both
# pictures (analyzer.png, analyzer-curve.png) and the media window in each
# layout (media-video.png, media-sound.png, media-flash.png, media-maximised.png);
# then the grammar course's text kinds on the mode-2 sample (screenshots-varda.sh);
# the word table, sorting table and antonyms (tabelka-*, tabelkacs-*,
# antonimy-*), and the grammar table of the mode-2 sample (tabelkagr-*).
# The sample installation is built first when it is missing. ORV_SCREEN=1920x1080
# takes them on a screen of that size (the interface enlarged to fill its height).
set -uo pipefail
source "$(dirname "$0")/lib/drive-orvanta.sh"
OUT=${1:-$ORV_BUILD/screenshots}
SAMPLE=${SAMPLE_DIR:-$ORV_BUILD/sample}
if [ ! -d "$SAMPLE/selko" ]; then
  BUILD_DIR="$ORV_BUILD" bash "$ORV_ROOT/scripts/build-sample.sh" "$SAMPLE" || exit 1
fi
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
trap orv_stop EXIT
fail() { echo "screenshots: $*" >&2; exit 1; }
orv_start_on_sample "$SAMPLE" || fail "the program did not start"

# Two profiles, then the login window with the mouse over the first entry
# (its highlight and the change and remove icons show).
orv_create_profile "Anna"
orv_click $ORV_CREATE_PROFILE
sleep 1
orv_click $ORV_PROFILE_LOGIN
orv_type "Piotr"
orv_click $ORV_PROFILE_MAN
orv_click $ORV_PROFILE_STYLE2
orv_click $ORV_PROFILE_OK
sleep 1
orv_move 600 150
orv_move $ORV_FIRST_ENTRY
orv_shot "$OUT/login.png"

orv_click $ORV_FIRST_ENTRY
orv_wait_role frmMain 20 || fail "the main window did not show"
orv_move 700 300   # over the reviews entry: its frame shows
orv_shot "$OUT/main.png"

orv_click $ORV_SETTINGS
sleep 1.5
orv_shot "$OUT/settings.png"
orv_key Escape

orv_click $ORV_HELP
sleep 2
orv_shot "$OUT/help.png"
orv_key Escape
orv_click 415 24   # the help window's back button (330, 0; 170 x 48)
sleep 1

orv_wait_role frmMain 20 || fail "the main window did not come back after help"
orv_click $ORV_LEARNING
orv_wait_role frmWyborCwiczenia 20 || fail "the table of contents did not show"
orv_click 286 735   # btnExpand (203, 724; 167 x 22): every group open
orv_move 500 250
orv_shot "$OUT/selection.png"

# The gap text "Moja rodzina – tekst" (row 7 of the list with every group
# open; rows are 24 pixels high from y 166): a few answers typed, one of them
# wrong, then checked. The one-time notice of a new learner is closed with
# the space bar (a space typed into a gap would be trimmed).
orv_click 303 $((166 + 7 * 24 + 12))
orv_wait_role frmWpisywanie 20 || fail "the gap typing window did not show"
sleep 1.5
orv_key space
orv_type "family"; orv_key Return
orv_type "father"; orv_key Return
orv_type "Mother"; orv_key Return
orv_type "brother"
orv_move 600 400
orv_shot "$OUT/wpisywanie-before.png"
orv_click 885 716   # btnSpr (800, 700; 170 x 32)
sleep 1
orv_move 600 400
orv_shot "$OUT/wpisywanie-after.png"
orv_key Escape
orv_wait_role frmWyborCwiczenia 20 || fail "the table of contents did not come back after the gap text"

# The multiple-choice test: its first question with the mouse over a row, then
# answered to the end (a digit picks a row, the next button moves on; a
# question comes back until it is answered right) with its result shown.
# "W kuchni – test" is row 17 of the list with every group open.
orv_click 350 $((166 + 17 * 24 + 12))
orv_wait_role frmTest2 20 || fail "the multiple-choice test did not open"
sleep 1.5
orv_key space       # closes the one-time notice if it is still to come
orv_move 300 400
orv_shot "$OUT/test2-before.png"
for i in $(seq 1 90); do
  xdotool key $(( i % 3 + 1 )); sleep 0.1
  xdotool mousemove $(orv_at 885 716) click 1; sleep 0.1   # btn_Spr
done
orv_move 600 740
sleep 1
orv_shot "$OUT/test2-after.png"

# The word table "Owoce, warzywa i napoje" (row 16 with every group open):
# four tiles of the tray's first row dragged into cells, checked, then the
# correct answers shown.
orv_key Escape
orv_wait_role frmWyborCwiczenia 20 || fail "the table of contents did not come back after the test"
orv_click 350 $((166 + 16 * 24 + 12))
orv_wait_role frmTabelka 20 || fail "the word table did not open"
sleep 1.5
orv_drag() { xdotool mousemove $(orv_at "$1" "$2") mousedown 1; sleep 0.2; xdotool mousemove $(orv_at $(( ($1 + $3) / 2 )) $(( ($2 + $4) / 2 ))); sleep 0.2; xdotool mousemove $(orv_at "$3" "$4"); sleep 0.2; xdotool mouseup 1; sleep 0.4; }
orv_drag 184 209 313 354
orv_drag 307 209 429 354
orv_drag 430 209 545 354
orv_drag 553 209 313 378
orv_move 900 400
orv_shot "$OUT/tabelka-before.png"
orv_click 885 716   # btnSpr
sleep 1
orv_move 900 400
orv_shot "$OUT/tabelka-after.png"
orv_click 705 716   # btnPopraw (620, 700; 170 x 32)
sleep 0.5
orv_move 900 400
orv_shot "$OUT/tabelka-popraw.png"
orv_key Escape
orv_wait_role frmWyborCwiczenia 20 || fail "the table of contents did not come back after the word table"

# The sorting table "Etapy życia" (row 8): the top block dropped on the third.
orv_click 350 $((166 + 8 * 24 + 12))
orv_wait_role frmTabelkaCS 20 || fail "the sorting table did not open"
sleep 1.5
orv_drag 438 335 438 415
orv_move 900 400
orv_shot "$OUT/tabelkacs-before.png"
orv_click 885 716
sleep 1
orv_move 900 400
orv_shot "$OUT/tabelkacs-after.png"
orv_key Escape
orv_wait_role frmWyborCwiczenia 20 || fail "the table of contents did not come back after the sorting table"

# The antonyms "Mój dom – przeciwieństwa": ten wheel notches down the list
# put it in row 21.
orv_move 600 400
for i in $(seq 1 10); do xdotool click 5; sleep 0.1; done
sleep 0.5
orv_click 350 $((166 + 21 * 24 + 12))
orv_wait_role frmAntonimy 20 || fail "the antonyms did not open"
sleep 1.5
orv_drag 141 209 161 253
orv_drag 214 209 161 280
orv_drag 287 209 161 307
orv_move 900 400
orv_shot "$OUT/antonimy-before.png"
orv_click 885 716
sleep 1
orv_move 900 400
orv_shot "$OUT/antonimy-after.png"
orv_key Escape
orv_wait_role frmWyborCwiczenia 20 || fail "the table of contents did not come back after the antonyms"

# The grammar table of the mode-2 course (a second run, on the varda
# sample): "Czasownik "to be" – tabela" (row 5 with every group open), two
# cells typed, checked, a row recorded by holding its microphone, then the
# correct answers.
orv_stop
orv_start_on_sample "$SAMPLE" varda || fail "the program did not start on the mode-2 sample"
orv_create_profile "Ewa"
orv_click $ORV_FIRST_ENTRY
orv_wait_role frmMain 20 || fail "the main window of the mode-2 course did not show"
orv_click $ORV_LEARNING
orv_wait_role frmWyborCwiczenia 20 || fail "the table of contents of the mode-2 course did not show"
orv_click 286 735
orv_click 350 $((166 + 5 * 24 + 12))
orv_wait_role frmTabelkaGr 20 || fail "the grammar table did not open"
sleep 1.5
orv_key space
orv_click 341 388   # the first row's affirmative cell
orv_type "are"
orv_key Tab
orv_type "aren't"
orv_move 900 400
orv_shot "$OUT/tabelkagr-before.png"
orv_click 885 716
sleep 1
xdotool mousemove $(orv_at 669 392) mousedown 1; sleep 1.5; xdotool mouseup 1; sleep 0.5   # hold the first row's microphone
orv_key Return      # a display without a microphone says so; the notice is closed
orv_move 900 400
orv_shot "$OUT/tabelkagr-after.png"
orv_click 705 716   # btnPopraw
sleep 0.5
orv_move 900 400
orv_shot "$OUT/tabelkagr-popraw.png"

orv_stop
trap - EXIT
# The speech analyzer and the media window, on the sample's skin, texts and media.
env -u QT_QPA_PLATFORM -u DISPLAY "$ORV_BUILD/bin/orvanta-mediashots" --app-dir "$SAMPLE/selko" --out "$OUT" \
  || fail "the analyzer and media window pictures were not made"

for f in login main settings help selection wpisywanie-before wpisywanie-after test2-before test2-after \
         analyzer analyzer-curve media-video media-sound media-flash media-maximised \
         tabelka-before tabelka-after tabelka-popraw tabelkacs-before tabelkacs-after antonimy-before antonimy-after \
         tabelkagr-before tabelkagr-after tabelkagr-popraw; do
  echo "$OUT/$f.png"
done
orv_stop
trap - EXIT
bash "$(dirname "$0")/screenshots-varda.sh" "$OUT"
