#!/usr/bin/env bash
# Checks a program for the hardening Debian builds its packages with, reading its ELF with
# readelf as devscripts' hardening-check does: position-independent (PIE), the stack protector
# and FORTIFY's checked functions among the C library functions it calls, its relocations
# read-only after start (RELRO) and bound at start (BIND_NOW); and no section a stripped
# Debian package leaves out (.comment, .note). Prints a line per feature; fails when one is missing.
# Usage: hardening_check.sh PROGRAM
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
[ "$failures" -eq 0 ]
