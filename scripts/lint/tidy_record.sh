#!/usr/bin/env bash
# clang-tidy as the lint build runs it on a source before compiling it (cmake/lint.cmake). What it
# finds is kept in FINDINGS_DIR under the source's own path, for the lint stage to report on every
# run until the build checks that source again; a clean source leaves no record there. It always
# succeeds, so that the object is built and the source is checked again only when the build would
# compile it again: the lint stage decides what a finding means (scripts/lint/tidy_build.sh).
# Each source checked is added to CHECKED_LIST.
# Usage: tidy_record.sh FINDINGS_DIR CHECKED_LIST CLANG_TIDY [OPTION...] SOURCE -- COMPILE_COMMAND...
#   (CMake adds SOURCE, "--" and the compile command to the command it is given)
set -uo pipefail
findings_dir=$1
checked_list=$2
shift 2
source_file=""
previous=""
for argument in "$@"; do
  if [ "$argument" = -- ]; then source_file=$previous; break; fi
  previous=$argument
done
[ -n "$source_file" ] || { echo "tidy_record: no source before -- in: $*" >&2; exit 1; }
record="$findings_dir/${source_file#/}"

# Its "N warnings generated" counts the suppressed warnings of the system headers too.
raw=$("$@" 2>&1)
status=$?
echo "$source_file" >>"$checked_list"
output=$(grep -v -E '^[0-9]+ warnings? (generated|treated as errors)\.?$' <<<"$raw")
if [ "$status" -eq 0 ] && [ -z "$output" ]; then
  rm -f "$record"
  exit 0
fi
mkdir -p "$(dirname "$record")"
if [ -n "$output" ]; then
  printf '%s\n' "$output" >"$record"
else
  echo "clang-tidy exited with status $status on $source_file and said nothing" >"$record"
fi
