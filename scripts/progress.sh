# shellcheck shell=bash
# Sourced by the test command and scripts/lint.sh: with_progress runs a command with its output
# passed on as it comes and, whenever the command has printed nothing for progress_seconds, adds a
# line saying that it is still at work, so that a long quiet step (clang-tidy on a large file, a
# window test, a build on two cores) never leaves the output silent for more than about that.
progress_seconds=8

# with_progress LABEL COMMAND...: runs COMMAND in a subshell (what it sets stays there) and returns
# its status; its standard output and error stay apart.
with_progress() {
  local label=$1 stamp ticker status=0
  shift
  stamp=$(mktemp)
  now_us >"$stamp"
  report_silence "$label" "$EPOCHSECONDS" "$stamp" &
  ticker=$!
  { "$@" 2>&1 1>&3 3>&- | pass_on "$stamp" >&2; exit "${PIPESTATUS[0]}"; } 3>&1 | pass_on "$stamp" || status=$?
  # The ticker is told to end, not signalled: a signal could reach it before it has dropped the
  # traps it was forked with, and it would then run the caller's EXIT trap.
  : >"$stamp.done"
  wait "$ticker" 2>/dev/null || true
  rm -f "$stamp" "$stamp.done"
  return "$status"
}

now_us() { echo "${EPOCHREALTIME/[.,]/}"; }

# Standard input to standard output line by line, the time of the last line kept in STAMP.
pass_on() {
  local line
  while IFS= read -r line || [ -n "$line" ]; do
    printf '%s\n' "$line"
    now_us >"$1"
  done
}

# Five times a second, until STAMP.done is there: after progress_seconds without a line, one line
# of its own.
report_silence() {
  local label=$1 began=$2 stamp=$3 last
  while sleep 0.2 >/dev/null 2>&1 && [ ! -e "$stamp.done" ]; do
    read -r last <"$stamp" || continue
    if [ $(($(now_us) - last)) -ge $((progress_seconds * 1000000)) ]; then
      echo "$label: still at work, $((EPOCHSECONDS - began)) s in"
      now_us >"$stamp"
    fi
  done
}
