#!/usr/bin/env bash
# Installs the Debian package and proves that an ordinary learner can use it:
# as root, installs DEB with apt, creates the user LEARNER (default
# orvanta-learner) in group orvanta, then on a virtual X display starts the
# program as that user from its desktop entry, creates a profile, logs in,
# does the gap text "Moja rodzina – tekst" and checks it, and checks that the
# profile and the result were stored in the shared installation, owned by the
# learner and writable by the group. Then a second learner, LEARNER2 (default
# orvanta-learner2), starts it, finds the first learner's profile in the one
# shared user list and adds a profile; and the first learner, starting again,
# adds another to the list the second one rewrote.
#   scripts/deb-install-check.sh DEB [LEARNER] [LEARNER2]
set -uo pipefail
DEB=$(realpath "$1"); LEARNER=${2:-orvanta-learner}; LEARNER2=${3:-orvanta-learner2}
source "$(dirname "$0")/lib/drive-orvanta.sh"
[ "$(id -u)" -eq 0 ] || { echo "deb-install-check: run as root" >&2; exit 1; }
INST=/var/lib/orvanta/selko
fail() { echo "deb-install-check: $*" >&2; orv_shot /tmp/orvanta-deb-check-failed.png 2>/dev/null; exit 1; }
PROGRAM_PID=""; PROGRAM_USER=""
stop_all() {
  [ -n "$PROGRAM_PID" ] && stop_program
  orv_stop
  [ -n "${RUNDIR:-}" ] && rm -rf "$RUNDIR"
  return 0
}
trap stop_all EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$DEB" >/dev/null || fail "apt could not install $DEB"
id "$LEARNER" >/dev/null 2>&1 || adduser --disabled-password --gecos '' "$LEARNER" >/dev/null
adduser "$LEARNER" orvanta >/dev/null 2>&1
rm -rf "$INST"/Users/*   # a fresh user list for the check

orv_start_display || fail "no display"
RUNDIR=$(mktemp -d /tmp/orvanta-learner-run.XXXXXX)
chmod 711 "$RUNDIR"
# The desktop entry's command, as the desktop would run it.
CMD=$(sed -n 's/^Exec=//p' /usr/share/applications/orvanta-selko.desktop)
[ -n "$CMD" ] || fail "no Exec line in the desktop entry"
# Starts the program as learner $1 and waits for its login window.
start_as() {
  local who=$1 run="$RUNDIR/$1"
  mkdir -p "$run"; chown "$who" "$run"; chmod 700 "$run"
  ( cd / && runuser -u "$who" -- env DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$run" HOME="$(getent passwd "$who" | cut -d: -f6)" \
      QT_QPA_PLATFORM=xcb sh -c "exec $CMD" ) >"$run.log" 2>&1 &
  PROGRAM_PID=$!; PROGRAM_USER=$who
  orv_wait_role frmLogowanie 60 || { cat "$run.log" >&2; fail "the login window did not show for $who"; }
  [ "$(ps -o user= -p "$(xdotool getwindowpid "$(orv_windows_of_role frmLogowanie | head -1)")")" = "$who" ] \
    || fail "the program does not run as $who"
}
# Ends the learner's program (every process of that test user) and waits for it.
stop_program() {
  pkill -TERM -u "$PROGRAM_USER" 2>/dev/null
  for _ in $(seq 50); do pgrep -u "$PROGRAM_USER" >/dev/null || break; sleep 0.2; done
  pkill -KILL -u "$PROGRAM_USER" 2>/dev/null
  wait "$PROGRAM_PID" 2>/dev/null; PROGRAM_PID=""
}
logins() { /usr/bin/orvanta-cli profiles list --app-dir "$INST" | cut -f2 | sort | tr '\n' ' '; }
shared_and_writable() {
  for f in "$@"; do
    [ "$(stat -c %G "$f")" = orvanta ] || fail "$f belongs to group $(stat -c %G "$f")"
    [ -n "$(find "$f" -perm -g+w)" ] || fail "$f is not writable by the group"
  done
}

start_as "$LEARNER"
orv_create_profile Ola
[ -s "$INST/Users/usr.txt" ] || fail "no Users/usr.txt after creating the profile"
orv_click $ORV_FIRST_ENTRY
orv_wait_role frmMain 20 || fail "the main window did not show"
orv_click $ORV_LEARNING
orv_wait_role frmWyborCwiczenia 20 || fail "the table of contents did not show"
orv_click 286 735
orv_move 500 250
orv_click 303 $((166 + 7 * 24 + 12))
orv_wait_role frmWpisywanie 20 || fail "the gap text did not open"
sleep 1.5
orv_key space
orv_type "family"; orv_key Return
orv_type "father"
orv_click 885 716; sleep 1
orv_key Escape
orv_wait_role frmWyborCwiczenia 20 || fail "the table of contents did not come back"
sleep 1

stat=$(ls "$INST"/Users/*_stat.xml 2>/dev/null | grep -v '_t_stat' | head -1)
[ -n "$stat" ] || fail "no results file"
# (the results file is UTF-16) the gap text's node holds a score above 0
iconv -f UTF-16 -t UTF-8 "$stat" | grep -q 'nazwa="pc_rodzina_opis.xml"><dane id="[0-9]*"><data>[^<]*</data><postep>[1-9]' \
  || fail "the result was not stored in $stat"
for f in "$INST/Users/usr.txt" "$stat"; do
  [ "$(stat -c %U:%G "$f")" = "$LEARNER:orvanta" ] || fail "$f belongs to $(stat -c %U:%G "$f")"
  [ -n "$(find "$f" -perm -g+w)" ] || fail "$f is not writable by the group"
done
stop_program

# A second learner shares the one user list: the first learner's profile is in
# it, and the profile this learner adds is written beside it.
id "$LEARNER2" >/dev/null 2>&1 || adduser --disabled-password --gecos '' "$LEARNER2" >/dev/null
adduser "$LEARNER2" orvanta >/dev/null 2>&1
start_as "$LEARNER2"
orv_create_profile Ewa
[ "$(logins)" = "Ewa Ola " ] || fail "after $LEARNER2 added a profile the list holds: $(logins)"
shared_and_writable "$INST/Users/usr.txt"
stop_program
# ... and the first learner can still change the list the second one rewrote.
start_as "$LEARNER"
orv_create_profile Zenon
[ "$(logins)" = "Ewa Ola Zenon " ] || fail "after $LEARNER added a second profile the list holds: $(logins)"
shared_and_writable "$INST/Users/usr.txt" "$stat"
stop_program

ls -la "$INST/Users"
echo "deb-install-check: $LEARNER started the installed program, created a profile and stored a result in $stat;"
echo "deb-install-check: $LEARNER2 and $LEARNER then shared the one user list ($(logins))"
exit 0
