#!/usr/bin/env bash
# clang-tidy through the build (cmake/lint.cmake) on a small project of three sources, with a
# stand-in clang-tidy that logs each source it is given and finds something in a source holding the
# word FINDING: a source is checked again exactly when the build compiles it again, and every source
# after a change to a .clang-tidy or to clang-tidy (its release, its binary, another one named),
# whether the build is configured first, as the scripts do, or only built; a finding fails with a
# verified major, and again on every build until it is mended, and is only printed with another; a
# source that does not compile fails with any major.
# Usage: lint_test.sh SOURCE_DIR
set -uo pipefail
root=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
project="$scratch/project" build="$scratch/build" calls="$scratch/calls" tidy="$scratch/bin/clang-tidy"
mkdir -p "$project/tool" "$scratch/bin"

# stand_in VERSION: the stand-in clang-tidy of that version. Its finding fails, as WarningsAsErrors
# makes clang-tidy's, unless --warnings-as-errors=-* takes that back.
stand_in() {
  cat >"$tidy" <<STAND_IN
#!/usr/bin/env bash
if [ "\$1" = --version ]; then echo "Stand-in LLVM version $1"; exit 0; fi
failing=1
while [ "\$2" != -- ]; do [ "\$1" = "--warnings-as-errors=-*" ] && failing=0; shift; done
echo "\${1##*/}" >>"$calls"
if grep -q FINDING "\$1"; then echo "\$1:1:1: warning: a finding [stand-in]"; exit "\$failing"; fi
STAND_IN
  chmod +x "$tidy"
}
stand_in 14.0.6

cat >"$project/CMakeLists.txt" <<FIXTURE
cmake_minimum_required(VERSION 3.25)
project(fixture CXX)
include($root/cmake/lint.cmake)
add_library(parts STATIC a.cpp b.cpp)
add_subdirectory(tool)
FIXTURE
echo 'add_executable(tool c.cpp)' >"$project/tool/CMakeLists.txt"
echo 'int shared();' >"$project/shared.h"
printf '#include "shared.h"\nint a() { return shared(); }\n' >"$project/a.cpp"
echo 'int b() { return 2; }' >"$project/b.cpp"
echo 'int main() { return 0; }' >"$project/tool/c.cpp"
echo 'Checks: -*' >"$project/.clang-tidy"
echo 'InheritParentConfig: true' >"$project/tool/.clang-tidy"

failures=0
# lint EXPECTED_STATUS EXPECTED_OUTPUT EXPECTED_CHECKED...: the build configured with the stand-in
# and built, as scripts/build.sh does (only built when $configure is "no"), with the sources the
# stand-in was given in order of name, and a pattern its output must hold ("" for none; its lines
# are one text there, so that .* spans them).
lint() {
  local expected_status=$1 expected_output=$2 status=0 checked
  shift 2
  : >"$calls"
  {
    if [ "${configure:-yes}" = yes ]; then cmake -S "$project" -B "$build" "-DQUILLMOOR_CLANG_TIDY=$tidy" >/dev/null; fi &&
      cmake --build "$build"
  } >"$scratch/output" 2>&1 || status=$?
  checked=$(sed 's/\.cpp$//' "$calls" | sort | tr '\n' ' ')
  if [ "$status" -ne "$expected_status" ] || [ "$checked" != "${*:+$* }" ] ||
    { [ -n "$expected_output" ] && ! grep -q -z -E "$expected_output" "$scratch/output"; }; then
    echo "FAIL [$case]: status $status, checked: ${checked:-none}; expected status $expected_status," \
      "checked: ${*:-none}${expected_output:+, output with \"$expected_output\"}; the output:"
    sed 's/^/  /' "$scratch/output"
    failures=$((failures + 1))
  fi
}

case="first run"; lint 0 "" a b c
case="nothing changed"; lint 0 ""
echo '// a comment can carry a NOLINT' >>"$project/shared.h"
case="a header that a.cpp reads"; lint 0 "" a
touch "$project/.clang-tidy"
case="the top .clang-tidy touched, its text the same"; lint 0 ""
echo 'Checks: "-*,bugprone-*"' >"$project/.clang-tidy"
case="the top .clang-tidy"; lint 0 "" a b c
echo 'Checks: -bugprone-branch-clone' >>"$project/tool/.clang-tidy"
case="a folder's .clang-tidy"; lint 0 "" a b c
echo 'Checks: "-*,misc-*"' >"$project/.clang-tidy"
case="the top .clang-tidy, only built"; configure=no lint 0 "" a b c
mkdir -p "$project/tool/more"
echo 'Checks: -misc-unused-alias-decls' >"$project/tool/more/.clang-tidy"
case="a new .clang-tidy in a folder, only built"; configure=no lint 0 "" a b c
stand_in 14.0.7
case="another release of clang-tidy 14"; lint 0 "" a b c
stand_in 14.0.8
case="another release of clang-tidy 14, only built"; configure=no lint 0 "" a b c
touch -d 2000-01-01 "$tidy"
case="the same clang-tidy, built anew"; lint 0 "" a b c
echo 'int FINDING;' >>"$project/b.cpp"
case="a finding with 14"; lint 2 'b.cpp:1:1: warning: a finding' b
case="the finding still there, nothing changed"; lint 2 'b.cpp:1:1: warning: a finding' b
tidy="$scratch/bin/clang-tidy-21"
stand_in 21.1.0
case="the finding with another clang-tidy, 21"; lint 0 'only majors 14 19 fail.*b.cpp:1:1: warning: a finding' a b c
case="the finding with 21, nothing changed"; lint 0 ""
sed -i '/FINDING/d' "$project/b.cpp"
case="the finding mended"; lint 0 "" b
echo 'int broken(' >>"$project/tool/c.cpp"
case="a source that does not compile, with 21"; lint 2 'c.cpp.*error' c

[ "$failures" -eq 0 ] || exit 1
echo "clang-tidy through the build: every case passed"
