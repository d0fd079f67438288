#!/usr/bin/env bash
# clang-tidy's part of the lint stage: brings the lint build in BUILD_DIR up to date, which runs
# clang-tidy on each source it compiles (cmake/lint.cmake), then reports what clang-tidy found in
# every source of that build, checked in this run or kept from the run that last checked it, and
# gives the verdict (scripts/lint/verdict.sh). A source that does not compile fails it whatever the
# major: it has not been checked.
# Usage: scripts/lint/tidy_build.sh SOURCE_DIR BUILD_DIR [CMAKE_OPTION...]
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=../progress.sh
source "$scripts/progress.sh"
# shellcheck source=verdict.sh
source "$scripts/lint/verdict.sh"
source_dir=$1
build_dir=$2
shift 2

# Make, for its -k below; CMake's own report is left out, a first configuration can take a while.
configure() { cmake -S "$source_dir" -B "$build_dir" -G "Unix Makefiles" -DQUILLMOOR_LINT=ON "$@" >/dev/null; }
with_progress "lint: configuring $build_dir" configure "$@"
build_dir=$(cd "$build_dir" && pwd)
tidy=$(sed -n 's/^QUILLMOOR_CLANG_TIDY:FILEPATH=//p' "$build_dir/CMakeCache.txt")
major=$(major_of "$tidy")
checked_list="$build_dir/lint-checked"
: >"$checked_list"
build_status=0
# -k: every source is checked, even after one that does not compile.
with_progress "lint: clang-tidy $major" cmake --build "$build_dir" -j "$(nproc)" -- -k || build_status=$?

# The records of sources the build no longer has go.
findings_dir="$build_dir/lint-findings"
found=0
while IFS= read -r record; do
  source_file="/${record#"$findings_dir"/}"
  if grep -qxF "$source_file" "$build_dir/lint-sources"; then
    echo "lint: clang-tidy $major on $source_file:"
    cat "$record"
    found=$((found + 1))
  else
    rm -f "$record"
  fi
done < <(find "$findings_dir" -type f 2>/dev/null | sort)

sources=$(wc -l <"$build_dir/lint-sources")
checked=$(wc -l <"$checked_list")
if [ "$build_status" -ne 0 ]; then
  echo "lint: the lint build in $build_dir failed (above): what did not compile is not checked" >&2
  exit 1
fi
verdict clang-tidy "$major" "$found" "$sources files ($checked checked in this run, the others unchanged since)"
