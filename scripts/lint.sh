#!/usr/bin/env bash
# The lint: clang-tidy's checks (.clang-tidy) through the test build, which checks each source as it
# compiles it (cmake/lint.cmake), so only what changed is checked again, then clang-format's layout
# (.clang-format) over every C++ file of the project (found without git, which a copy of the
# project may lack). The majors the tree is verified with, 14 (Debian 12) and 19 (Debian 13), agree
# on the layout and both find nothing: with them a layout difference or a finding fails. Another
# major (a newer testing release) lays out some constructs differently and brings new checks: its
# differences and findings are printed and fail nothing. A source that does not compile fails
# whatever the major.
# Usage: scripts/lint.sh [--format-only]
#   --format-only  clang-format alone (the test command, whose test build has run clang-tidy)
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Read by cmake/lint.cmake too.
verified_majors="14 19"
# shellcheck source=progress.sh
source "$root/scripts/progress.sh"
case "${1:-}" in
  "" | --format-only) ;;
  *) echo "lint: usage: scripts/lint.sh [--format-only]" >&2; exit 2 ;;
esac

major_of() { "$1" --version | sed -n 's/.*version \([0-9][0-9]*\).*/\1/p' | head -n 1; }
verified() { [[ " $verified_majors " == *" $1 "* ]]; }

status=0
if [ -z "${1:-}" ]; then
  build_dir="$root/build/test"
  built=0
  with_progress "lint: the test build" "$root/scripts/build.sh" test || built=$?
  major=$(major_of "$(sed -n 's/^QUILLMOOR_CLANG_TIDY:FILEPATH=//p' "$build_dir/CMakeCache.txt")")
  if [ "$built" -ne 0 ]; then
    echo "lint: the test build failed (above): a finding of clang-tidy $major, or a source that does not compile" >&2
    status=1
  elif verified "$major"; then
    echo "lint: clang-tidy $major: nothing found in the sources of $build_dir"
  else
    echo "lint: clang-tidy $major: its findings, if any, are printed as each source compiles; only majors $verified_majors are enforced"
  fi
fi

cd "$root"
mapfile -t files < <(find app assets bench games tests tools util -name '*.cpp' -o -name '*.h' | sort)
[ ${#files[@]} -gt 0 ] || { echo "lint: no C++ files found in $root" >&2; exit 1; }
major=$(major_of clang-format)
where="${#files[@]} files"
if clang-format --dry-run --Werror "${files[@]}"; then
  echo "lint: clang-format $major: nothing found in $where"
elif verified "$major"; then
  echo "lint: clang-format $major found the above, over $where" >&2
  status=1
else
  echo "lint: clang-format $major found the above, over $where; only majors $verified_majors are enforced"
fi
exit "$status"
