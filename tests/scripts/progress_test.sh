#!/usr/bin/env bash
# The test command's and scripts/lint.sh's word while a step is quiet (scripts/progress.sh), with a
# second in place of its 8: a command that prints nothing gets a line each second from it, one that
# prints often gets none; the command's status, standard output and standard error pass unchanged.
# Usage: progress_test.sh SOURCE_DIR
set -uo pipefail
# shellcheck source=scripts/progress.sh
source "$1/scripts/progress.sh"
# shellcheck disable=SC2034  # read by with_progress
progress_seconds=1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }

# run COMMAND...: with_progress on it; its status in $status, its two streams in files.
run() {
  status=0
  with_progress "step" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
  reports=$(grep -c '^step: still at work, [0-9]* s in$' "$scratch/out")
}

case="quiet for 3.5 s"
run sleep 3.5
if [ "$reports" -lt 2 ] || [ "$reports" -gt 4 ]; then fail "$reports reports; expected 2 to 4"; fi
chatty() { for _ in $(seq 12); do echo line; sleep 0.3; done; }
case="a line every 0.3 s for 3.6 s"
run chatty
[ "$reports" -eq 0 ] || fail "$reports reports; expected none"
[ "$(grep -c '^line$' "$scratch/out")" -eq 12 ] || fail "not every line passed on"
apart() { echo out; echo err >&2; return 3; }
case="status and streams"
run apart
[ "$status" -eq 3 ] || fail "status $status; expected 3"
if [ "$(cat "$scratch/out")" != out ] || [ "$(cat "$scratch/err")" != err ]; then
  fail "standard output \"$(cat "$scratch/out")\", error \"$(cat "$scratch/err")\"; expected out and err"
fi

[ "$failures" -eq 0 ] || exit 1
echo "progress while quiet: every case passed"
