#!/usr/bin/env bash
# The stop routine of the real-window scripts, run as their EXIT trap the way
# scripts/run-sample.sh runs it (set -e): ending the program and the display
# it started must leave the script's own exit status alone. A stand-in
# process plays the program and one plays Xvfb.
set -u
LIB="$(cd "$(dirname "$0")/.." && pwd)/lib/drive-orvanta.sh"
status=0
for want in 0 3; do
  bash -c '
    set -euo pipefail
    source "$1"
    trap orv_stop EXIT
    sleep 60 & ORV_PID=$!
    sleep 60 & ORV_XVFB_PID=$!
    exit "$2"
  ' stop-status "$LIB" "$want"
  got=$?
  if [ "$got" -ne "$want" ]; then
    echo "stop-status: a script ending with $want ended with $got" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "stop-status: the stop routine keeps the exit status"
exit $status
