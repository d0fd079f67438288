#!/usr/bin/env bash
# The lint stage's memory of clean files (scripts/lint/tidy_file.sh), with a stand-in clang-tidy
# that logs each file it is given and finds something in a file holding the word FINDING: a clean
# file is not checked again until a file it reads, its compile command or the configuration
# changes; a finding is looked for every time; a file without a depfile is always checked.
# Usage: lint_test.sh SOURCE_DIR
set -uo pipefail
tidy_file="$(cd "$1" && pwd)/scripts/lint/tidy_file.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
project="$scratch/project" build="$scratch/project/build" cache="$scratch/cache" calls="$scratch/calls"
mkdir -p "$project/src" "$build/src" "$cache" "$scratch/bin"

cat >"$scratch/bin/clang-tidy" <<'STAND_IN'
#!/usr/bin/env bash
file=${!#}
echo "$file" >>"$CALLS"
if grep -q FINDING "$file"; then echo "$file:1:1: error: a finding [stand-in]"; exit 1; fi
STAND_IN
chmod +x "$scratch/bin/clang-tidy"

echo 'int shared();' >"$project/src/shared.h"
for name in a b c; do echo "int $name();" >"$project/src/$name.cpp"; done
# CMake's layout; c.cpp's object has no depfile.
entry() {
  printf '{\n  "directory": "%s",\n  "command": "/usr/bin/c++ %s -o CMakeFiles/t.dir/%s.cpp.o -c %s",\n  "file": "%s"\n},\n' \
    "$build/src" "$2" "$1" "$project/src/$1.cpp" "$project/src/$1.cpp"
}
write_commands() { { echo '['; entry a -O2; entry b "$1"; entry c -O2; echo ']'; } >"$build/compile_commands.json"; }
write_commands -O2
mkdir -p "$build/src/CMakeFiles/t.dir"
printf 'CMakeFiles/t.dir/a.cpp.o: %s \\\n %s\n' "$project/src/a.cpp" "$project/src/shared.h" >"$build/src/CMakeFiles/t.dir/a.cpp.o.d"
printf 'CMakeFiles/t.dir/b.cpp.o: %s\n' "$project/src/b.cpp" >"$build/src/CMakeFiles/t.dir/b.cpp.o.d"

failures=0
# lint CONFIG_KEY EXPECTED_STATUS EXPECTED_CALLS...: every file once; the stand-in's calls in order.
lint() {
  local key=$1 expected_status=$2 status=0 file
  shift 2
  : >"$calls"
  for file in a b c; do
    (cd "$project" && CALLS="$calls" PATH="$scratch/bin:$PATH" \
      "$tidy_file" "$build" "$cache" "$key" "$scratch/tally" "src/$file.cpp" >/dev/null) || status=1
  done
  local called
  called=$(sed "s|^src/||; s|\.cpp$||" "$calls" | tr '\n' ' ')
  if [ "$status" -ne "$expected_status" ] || [ "$called" != "$* " ]; then
    echo "FAIL [$case]: status $status, checked: ${called:-none}; expected status $expected_status, checked: $*"
    failures=$((failures + 1))
  fi
}

case="first run"; lint k1 0 a b c
case="nothing changed"; lint k1 0 c
echo '// a comment can carry a NOLINT' >>"$project/src/shared.h"
case="a header that a.cpp reads"; lint k1 0 a c
write_commands -O0
case="b's compile command"; lint k1 0 b c
case="the configuration"; lint k2 0 a b c
echo 'int FINDING;' >>"$project/src/b.cpp"
case="a finding"; lint k2 1 b c
case="a finding again"; lint k2 1 b c
rm "$project/src/shared.h"
case="a file read by the last build gone"; lint k2 1 a b c

[ "$failures" -eq 0 ] || exit 1
echo "lint cache: every case passed"
