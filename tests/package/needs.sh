#!/usr/bin/env bash
# Runs a test's command when every tool it needs is installed and every file it needs from an
# earlier test is there, and otherwise ends with status 77, which CTest counts as skipped, naming
# what is missing: a packager's machine need not have every checker. scripts/deps.sh test
# installs them all, so that the test command skips none.
# Usage: needs.sh {TOOL=PACKAGE | /FILE}... -- [COMMAND...]  (no command: only the check)
set -euo pipefail
missing=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  case "$1" in
    /*) [ -e "$1" ] || missing+=("$1, which an earlier test makes") ;;
    *=*) command -v "${1%%=*}" >/dev/null || missing+=("${1%%=*} (package ${1#*=})") ;;
    *) echo "needs: \"$1\" is neither TOOL=PACKAGE nor an absolute path" >&2; exit 2 ;;
  esac
  shift
done
[ "${1:-}" = "--" ] || { echo "needs: usage: needs.sh {TOOL=PACKAGE | /FILE}... -- COMMAND..." >&2; exit 2; }
shift
if [ ${#missing[@]} -gt 0 ]; then
  (IFS=';'; echo "SKIPPED: missing: ${missing[*]}" | sed 's/;/; /g')
  exit 77
fi
[ $# -eq 0 ] || exec "$@"
