#!/usr/bin/env bash
# Runs a test's command when every tool it needs is installed, and otherwise ends with status 77,
# which CTest counts as skipped, naming what is missing: a packager's machine need not have
# every checker. scripts/deps.sh test installs them all, so that the test command skips none.
# Usage: needs_tools.sh TOOL=PACKAGE... -- COMMAND...
set -euo pipefail
missing=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  command -v "${1%%=*}" >/dev/null || missing+=("${1%%=*} (package ${1#*=})")
  shift
done
[ "${1:-}" = "--" ] || { echo "needs_tools: usage: needs_tools.sh TOOL=PACKAGE... -- COMMAND..." >&2; exit 2; }
shift
if [ ${#missing[@]} -gt 0 ]; then
  (IFS=,; echo "SKIPPED: not installed: ${missing[*]}" | sed 's/,/, /g')
  exit 77
fi
exec "$@"
