#!/usr/bin/env bash
# clang-tidy's part of the lint stage (scripts/lint/tidy_build.sh, cmake/lint.cmake) on a small
# project of three sources, with a stand-in clang-tidy that logs each source it is given and finds
# something in a source holding the word FINDING: a source is checked again exactly when the build
# would compile it again, and every source after a change to a .clang-tidy or to clang-tidy (its
# release, its binary, another one named); a finding fails with a verified major and is only
# printed with another, and stays reported until its source is checked again; a source that does
# not compile fails with any major.
# Usage: lint_test.sh SOURCE_DIR
set -uo pipefail
root=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
project="$scratch/project" build="$scratch/build" calls="$scratch/calls" tidy="$scratch/bin/clang-tidy"
mkdir -p "$project/tool" "$scratch/bin"

# stand_in VERSION: the stand-in clang-tidy of that version.
stand_in() {
  cat >"$tidy" <<STAND_IN
#!/usr/bin/env bash
if [ "\$1" = --version ]; then echo "Stand-in LLVM version $1"; exit 0; fi
while [ "\$2" != -- ]; do shift; done
echo "\${1##*/}" >>"$calls"
if grep -q FINDING "\$1"; then echo "\$1:1:1: error: a finding [stand-in]"; exit 1; fi
STAND_IN
  chmod +x "$tidy"
}
stand_in 14.0.6

cat >"$project/CMakeLists.txt" <<FIXTURE
cmake_minimum_required(VERSION 3.25)
project(fixture CXX)
if(QUILLMOOR_LINT)
  include($root/cmake/lint.cmake)
endif()
add_library(parts STATIC a.cpp b.cpp)
add_subdirectory(tool)
if(QUILLMOOR_LINT)
  quillmoor_lint_every_target()
endif()
FIXTURE
echo 'add_executable(tool c.cpp)' >"$project/tool/CMakeLists.txt"
echo 'int shared();' >"$project/shared.h"
printf '#include "shared.h"\nint a() { return shared(); }\n' >"$project/a.cpp"
echo 'int b() { return 2; }' >"$project/b.cpp"
echo 'int main() { return 0; }' >"$project/tool/c.cpp"
echo 'Checks: -*' >"$project/.clang-tidy"
echo 'InheritParentConfig: true' >"$project/tool/.clang-tidy"

failures=0
# lint EXPECTED_STATUS EXPECTED_OUTPUT EXPECTED_CHECKED...: one run of the stage, with the sources
# the stand-in was given in order of name, and a pattern its output must hold ("" for none; its
# lines are one text there, so that .* spans them).
lint() {
  local expected_status=$1 expected_output=$2 status=0 checked
  shift 2
  : >"$calls"
  "$root/scripts/lint/tidy_build.sh" "$project" "$build" "-DQUILLMOOR_CLANG_TIDY=$tidy" >"$scratch/output" 2>&1 ||
    status=$?
  checked=$(sed 's/\.cpp$//' "$calls" | sort | tr '\n' ' ')
  if [ "$status" -ne "$expected_status" ] || [ "$checked" != "${*:+$* }" ] ||
    { [ -n "$expected_output" ] && ! grep -q -z -E "$expected_output" "$scratch/output"; }; then
    echo "FAIL [$case]: status $status, checked: ${checked:-none}; expected status $expected_status," \
      "checked: ${*:-none}${expected_output:+, output with \"$expected_output\"}; the output:"
    sed 's/^/  /' "$scratch/output"
    failures=$((failures + 1))
  fi
}

case="first run"; lint 0 'clang-tidy 14: nothing found in 3 files \(3 checked' a b c
case="nothing changed"; lint 0 '\(0 checked'
echo '// a comment can carry a NOLINT' >>"$project/shared.h"
case="a header that a.cpp reads"; lint 0 "" a
echo 'Checks: "-*,bugprone-*"' >"$project/.clang-tidy"
case="the top .clang-tidy"; lint 0 "" a b c
echo 'Checks: -bugprone-branch-clone' >>"$project/tool/.clang-tidy"
case="a folder's .clang-tidy"; lint 0 "" a b c
stand_in 14.0.7
case="another release of clang-tidy 14"; lint 0 "" a b c
touch -d 2000-01-01 "$tidy"
case="the same clang-tidy, built anew"; lint 0 "" a b c
echo 'int FINDING;' >>"$project/b.cpp"
case="a finding with 14"; lint 1 'b.cpp:1:1: error: a finding' b
case="the finding still there, nothing changed"; lint 1 'b.cpp:1:1: error: a finding'
tidy="$scratch/bin/clang-tidy-21"
stand_in 21.1.0
case="the finding with another clang-tidy, 21"; lint 0 'b.cpp:1:1: error: a finding.*only majors 14 19 are enforced' a b c
case="the finding with 21, nothing changed"; lint 0 'b.cpp:1:1: error: a finding.*only majors 14 19 are enforced'
sed -i '/FINDING/d' "$project/b.cpp"
case="the finding mended"; lint 0 'clang-tidy 21: nothing found' b
echo 'int broken(' >>"$project/tool/c.cpp"
case="a source that does not compile, with 21"; lint 1 'lint build .* failed' c

[ "$failures" -eq 0 ] || exit 1
echo "lint through the build: every case passed"
