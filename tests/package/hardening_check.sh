#!/usr/bin/env bash
# Checks a program for the hardening Debian builds its packages with, reading its ELF with
# readelf as devscripts' hardening-check does: position-independent (PIE), the stack protector
# and FORTIFY's checked functions among the C library functions it calls, its relocations
# read-only after start (RELRO) and bound at start (BIND_NOW); and no section a stripped
# Debian package leaves out (.comment, .note). Prints a line per feature; fails when one is missing.
# Given the program as linked (with its debug information) and static libraries, also checks each
# object of those libraries whose source file the program's debug information names: that it was
# compiled with each of the release's hardening options that the compiler records in the debug
# information (dpkg-buildflags: the stack protector, and where the release has them stack clash
# and control-flow protection), and, over the library's objects in the program, FORTIFY's checked
# functions, as hardening-check judges a whole program.
# Usage: hardening_check.sh PROGRAM [LINKED_PROGRAM LIBRARY.a...]
set -euo pipefail
program=$1
header=$(readelf --wide --file-header "$program")
segments=$(readelf --wide --program-headers "$program")
dynamic=$(readelf --wide --dynamic "$program")
symbols=$(readelf --wide --dyn-syms "$program")
sections=$(readelf --wide --section-headers "$program")

failures=0
# Each feature: its name, what readelf printed, and the extended regular expression that shows it.
check() {
  if grep -q -E "$3" <<<"$2"; then
    echo "hardening: $1: yes"
  else
    echo "FAIL: hardening: $1: no, in $program"
    failures=$((failures + 1))
  fi
}
check "position independent (PIE)" "$header" 'Type: +DYN '
check "stack protector" "$symbols" ' __stack_chk_fail(@|$)'
check "FORTIFY (checked C library functions)" "$symbols" ' __[a-z0-9_]+_chk(@|$)'
check "read-only relocations (RELRO)" "$segments" '^ +GNU_RELRO '
check "immediate binding (BIND_NOW)" "$dynamic" '\(FLAGS\) +.*BIND_NOW|\(FLAGS_1\) +Flags:.* NOW'
for section in .comment .note; do
  if grep -q -E "\] \\$section +" <<<"$sections"; then
    echo "FAIL: hardening: $program has the section $section, which a stripped package leaves out"
    failures=$((failures + 1))
  fi
done

# The objects of an archive, one a line: "OBJECT|SOURCE|COMPILER AND OPTIONS", from their compile units.
archive_units() {
  readelf --wide --debug-dump=info --dwarf-depth=1 "$1" | awk '
    function value(line) { sub(/^ *<[0-9a-f]+> +DW_AT_[a-z_]+ +: (\(.*\): )?/, "", line); return line }
    /^File: / { object = $0; sub(/.*\(/, "", object); sub(/\)$/, "", object) }
    / DW_AT_producer / { producer = value($0) }
    / DW_AT_name / { print object "|" value($0) "|" producer }'
}
if [ $# -gt 1 ]; then
  linked=$2
  shift 2
  linked_sources=$(readelf --wide --debug-dump=info --dwarf-depth=1 "$linked" |
    sed -n -E 's/^ *<[0-9a-f]+> +DW_AT_name +: (\(.*\): )?//p')
  # The release's hardening options that GCC records (-f...), less those that map file names.
  read -r -a options <<<"$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CFLAGS | tr ' ' '\n' |
    grep -E '^-f' | grep -v -E 'prefix-map' | paste -s -d ' ')"
  # The C library's functions that FORTIFY checks: those with a __NAME_chk beside them.
  fortified=$(readelf --wide --dyn-syms "$(cc -print-file-name=libc.so.6)" |
    sed -n -E 's/.* __([a-z0-9_]+)_chk(@.*)?$/\1/p' | sort -u)
  for library in "$@"; do
    checked=() checking=() unchecked=""
    symbols=$(readelf --wide --syms "$library")
    while IFS='|' read -r object source producer; do
      grep -q -x -F "$source" <<<"$linked_sources" || continue
      checked+=("$object")
      for option in "${options[@]}"; do
        # GCC records some with their default value: -fcf-protection as -fcf-protection=full.
        [[ " $producer " == *" $option "* || " $producer " == *" $option="* ]] ||
          { echo "FAIL: hardening: $(basename "$library") $object ($source) was compiled without $option"; failures=$((failures + 1)); }
      done
      calls=$(awk -v member="($object)" '/^File: / { inside = index($0, member) > 0 }
        inside && $7 == "UND" { sub(/@.*/, "", $8); print $8 }' <<<"$symbols" | sort -u)
      grep -q -E '^__[a-z0-9_]+_chk$' <<<"$(grep -v -x __stack_chk_fail <<<"$calls")" && checking+=("$object")
      unchecked+=$(grep -x -F "$fortified" <<<"$calls" || true)
    done < <(archive_units "$library")
    name=$(basename "$library")
    if [ ${#checked[@]} -eq 0 ]; then
      echo "FAIL: hardening: no object of $library is in $linked by their debug information (has it any?)"
      failures=$((failures + 1))
      continue
    fi
    echo "hardening: $name: its objects in the program, checked for ${options[*]}: ${checked[*]}"
    if [ ${#checking[@]} -gt 0 ]; then
      echo "hardening: $name: FORTIFY's checked functions called by ${#checking[@]} of them: ${checking[*]}"
    elif [ -n "$unchecked" ]; then
      echo "FAIL: hardening: $name: FORTIFY: no object calls a checked function, and they call $(sort -u <<<"$unchecked" | paste -s -d ' ')"
      failures=$((failures + 1))
    else
      echo "hardening: $name: FORTIFY: none of their calls is one that FORTIFY checks"
    fi
  done
fi
[ "$failures" -eq 0 ]
