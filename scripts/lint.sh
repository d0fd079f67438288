#!/usr/bin/env bash
# The lint stage: clang-format's layout (.clang-format) over every C++ file of the project (found
# without git, which a copy of the project may lack), and clang-tidy's checks (.clang-tidy) through
# the lint build in build/lint, configured as the test build is: it checks a source again exactly
# when it would compile it again, and everything after a change to clang-tidy or to a .clang-tidy
# (scripts/lint/tidy_build.sh, cmake/lint.cmake). scripts/lint/verdict.sh says which findings fail.
# Usage: scripts/lint.sh
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=lint/verdict.sh
source "$root/scripts/lint/verdict.sh"
[ $# -eq 0 ] || { echo "lint: usage: scripts/lint.sh (it takes no arguments)" >&2; exit 2; }

# The packages first, clang-format and clang-tidy among them; a lint build already configured has
# them, and keeps the prefix of raylib it was given.
build_dir="$root/build/lint"
prefix_option=()
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  prefix=$("$root/scripts/deps.sh" test | tail -n 1)
  [ -z "$prefix" ] || prefix_option=("-DCMAKE_PREFIX_PATH=$prefix")
fi
cd "$root"
mapfile -t files < <(find app assets bench games tests tools util -name '*.cpp' -o -name '*.h' | sort)
[ ${#files[@]} -gt 0 ] || { echo "lint: no C++ files found in $root" >&2; exit 1; }
status=0
format_found=0
clang-format --dry-run --Werror "${files[@]}" || format_found=1
verdict clang-format "$(major_of clang-format)" "$format_found" "${#files[@]} files" || status=1

"$root/scripts/lint/tidy_build.sh" "$root" "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMOOR_WERROR=ON \
  "${prefix_option[@]}" || status=1
exit "$status"
