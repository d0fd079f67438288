#!/usr/bin/env bash
# Starts an Xvfb of the caller's own, on the first display number free, and prints "NUMBER PID"
# once it accepts clients; the caller stops it with kill PID. The one way the scripts and the C++
# drivers start an X server, so that every server gets the same settings. Arguments go to Xvfb
# (e.g. -screen 0 1400x1200x24, -extension GLX); a command before the script, e.g. taskset, is
# inherited by the server.
# Usage: scripts/xvfb.sh [XVFB_OPTION...]
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkfifo "$folder/number"
# -displayfd: Xvfb picks a number no other server holds and writes it to fd 3 once it
# listens, so that two test runs at once never collide on a number. -noreset: a server that
# resets when its last client leaves drops or refuses the next one meanwhile.
Xvfb -displayfd 3 -noreset -nolisten tcp "$@" 3>"$folder/number" </dev/null >/dev/null 2>&1 &
pid=$!
number=""
# The read ends at the number, or at once when the server ends without one.
read -r -t 30 number <"$folder/number" || true
if [ -z "$number" ]; then
  kill "$pid" 2>/dev/null || true
  echo "xvfb: Xvfb did not start within 30 s (options: $*)" >&2
  exit 1
fi
echo "$number $pid"
