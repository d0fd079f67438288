#!/usr/bin/env bash
# Checks a copyright file (Debian's copyright format 1.0) against what the program contains: every
# source file whose code its debug information names must be covered by a Files paragraph (the
# last that matches, as the format has it) whose licences all have their text in the file. A file
# from outside the source tree (a library's, raylib/... or glfw/...) must be covered by a paragraph
# of that library, not by the collection's "Files: *"; files of others kept in folders of their
# own (the font in assets/, the code raylib carries in src/external/, GLFW's in deps/) by a
# paragraph that names their own folder. A source the build writes is named after the file of the
# source tree it carries (build/assets/X.cpp: assets/X). The compiler's and the C library's
# headers are not listed, as Debian's copyright files do not list them.
# Usage: copyright_check.sh PROGRAM COPYRIGHT SOURCE_DIR  (PROGRAM as linked, with its debug
# information)
set -euo pipefail
program=$1
copyright=$2
source=$3

# The files the program's line tables name, each once, as paths of the source tree.
files=$(readelf --wide --debug-dump=decodedline "$program" | sed -n -E 's/^(CU: )?([^ ].*):$/\2/p' |
  grep -v -E '^Contents of |^/usr/include/|^/usr/lib/gcc/' | sed -E 's|^\./||' | sort -u |
  while read -r file; do
    carried=${file#build/}
    carried=${carried%.cpp}
    if [[ $file == build/*.cpp ]] && [ -f "$source/$carried" ]; then echo "$carried"; else echo "$file"; fi
  done | sort -u)
if [ -z "$files" ]; then
  echo "FAIL: copyright: $program has no debug information to read its files from"
  exit 1
fi

# The paragraphs, one a line: "files|PATTERNS|LICENCE|has text" or "licence|NAME||has text".
paragraphs=$(awk -v RS= -F '\n' '{
    patterns = ""; licence = ""; text = 0; field = ""
    for (i = 1; i <= NF; i++) {
      if ($i ~ /^[A-Za-z-]+:/) {
        field = $i; sub(/:.*/, "", field); value = $i; sub(/^[^:]*: */, "", value)
        if (field == "Files") patterns = value
        if (field == "License") licence = value
      } else if (field == "Files") {
        value = $i; sub(/^ +/, "", value); patterns = patterns " " value
      } else if (field == "License" && $i ~ /[^ .]/) {
        text = 1
      }
    }
    if (patterns != "") print "files|" patterns "|" licence "|" text
    else if (licence != "") print "licence|" licence "||" text
  }' "$copyright")
declare -A licence_text=()
files_patterns=() files_licence=() files_text=()
while IFS='|' read -r kind name licence text; do
  if [ "$kind" = licence ]; then
    [ "$text" = 0 ] || licence_text[$name]=1
  else
    files_patterns+=("$name") files_licence+=("$licence") files_text+=("$text")
  fi
done <<<"$paragraphs"

failures=0
declare -A covered=()  # the files each paragraph covers, by its patterns
set -f  # the patterns are the format's globs, never the shell's file names
while read -r file; do
  matched="" matched_pattern="" licence="" text=0
  for i in "${!files_patterns[@]}"; do
    for pattern in ${files_patterns[$i]}; do
      # The format's * and ? only; every other character stands for itself.
      glob=${pattern//[/\\[}
      glob=${glob//]/\\]}
      # shellcheck disable=SC2053  # the pattern is a glob on purpose
      if [[ $file == $glob ]]; then
        matched=${files_patterns[$i]} matched_pattern=$pattern licence=${files_licence[$i]} text=${files_text[$i]}
      fi
    done
  done
  if [ -z "$matched" ]; then
    echo "FAIL: copyright: no paragraph names $file"
    failures=$((failures + 1))
    continue
  fi
  if [[ $file == assets/* || $file == */external/* || $file == */deps/* ]] &&
    [ "$(dirname "$matched_pattern")" != "$(dirname "$file")" ]; then
    echo "FAIL: copyright: $file is the work of others, but only \"Files: $matched\" covers it"
    failures=$((failures + 1))
    continue
  fi
  if [ ! -e "$source/$file" ] && [[ $matched_pattern != "${file%%/*}/"* ]]; then
    echo "FAIL: copyright: $file is not of the source tree, but only \"Files: $matched\" covers it"
    failures=$((failures + 1))
    continue
  fi
  # Each licence of the expression needs its text: in the paragraph itself when it names one
  # licence, else in a standalone License paragraph.
  read -r -a names <<<"$(sed -E 's/[(),]/ /g; s/ (or|and|OR|AND) / /g' <<<"$licence")"
  for name in "${names[@]}"; do
    if [ -z "${licence_text[$name]:-}" ] && { [ ${#names[@]} -gt 1 ] || [ "$text" != 1 ]; }; then
      echo "FAIL: copyright: $file is under $name (\"Files: $matched\"), whose text the file does not have"
      failures=$((failures + 1))
    fi
  done
  covered[$matched|$licence]+=" ${file##*/}"
done <<<"$files"
set +f

for paragraph in "${!covered[@]}"; do
  read -r -a names <<<"${covered[$paragraph]}"
  echo "copyright: Files: ${paragraph%|*} (${paragraph#*|}): ${#names[@]} of the program's files:${covered[$paragraph]}"
done | sort
[ "$failures" -eq 0 ] || exit 1
echo "copyright: each of the $(wc -l <<<"$files") files of the program's code has its licence and its text"
