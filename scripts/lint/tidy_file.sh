#!/usr/bin/env bash
# clang-tidy on one source file for the lint stage, skipped when the same clang-tidy and
# configuration found nothing in it before with the same compile command and the same text in
# the file and in every file its last build read (the build's depfile lists them). Only a clean
# result is remembered, as an empty file in CACHE_DIR named by that key; a finding is looked for
# again every time, and a file without a compile command or a depfile is always checked.
# Usage: scripts/lint/tidy_file.sh BUILD_DIR CACHE_DIR CONFIG_KEY TALLY FILE
#   CONFIG_KEY: a digest of clang-tidy's version and configuration files; TALLY: a file that gets
#   one line per file, "checked" or "unchanged".
set -uo pipefail
build_dir=$1 cache_dir=$2 config_key=$3 tally=$4 file=$5
path=$(realpath "$file")

# CMake writes each entry as "directory", "command" and "file" lines, in that order.
entry=$(awk -v wanted="\"file\": \"$path\"" \
  '/^  "directory": / {d = $0} /^  "command": / {c = $0} index($0, wanted) {print d; print c; exit}' \
  "$build_dir/compile_commands.json")

clean_key() {
  [ -n "$entry" ] || return 1
  local directory object inputs
  directory=$(sed -n '1s/^  "directory": "\(.*\)",$/\1/p' <<<"$entry")
  object=$(sed -n '2s/.* -o \([^ ]*\) .*/\1/p' <<<"$entry")
  [ -n "$directory" ] && [ -n "$object" ] && [ -f "$directory/$object.d" ] || return 1
  # The depfile: the object, a colon, then every file read, lines continued with a backslash.
  mapfile -t inputs < <(sed -e '1s/^[^:]*://' -e 's/\\$//' "$directory/$object.d" | tr -s '[:blank:]' '\n' | grep .)
  [ ${#inputs[@]} -gt 0 ] || return 1
  { echo "$config_key"; echo "$entry"; printf '%s\n' "${inputs[@]}"; cat -- "${inputs[@]}"; } 2>/dev/null |
    sha256sum | cut -d ' ' -f 1
  # A file of the list that is gone makes cat fail, and the key is then not trusted.
  [ "${PIPESTATUS[0]}" -eq 0 ]
}

key=$(clean_key) || key=""
if [ -n "$key" ] && [ -e "$cache_dir/$key" ]; then
  echo unchanged >>"$tally"
  exit 0
fi
clang-tidy -p "$build_dir" --quiet "$file"
status=$?
echo checked >>"$tally"
[ "$status" -eq 0 ] && [ -n "$key" ] && touch "$cache_dir/$key"
exit "$status"
