#!/usr/bin/env bash
# Runs lintian (pedantic) on the package that package_test.sh built: every error, every warning
# not kept below with its reason, and every note of missing hardening or an unneeded section
# fails the test.
# Usage: lintian_test.sh PACKAGE_DIR  (package_test.sh's OUTPUT_DIR)
set -euo pipefail
debs=("$1"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then echo "FAIL: not one .deb in $1: ${debs[*]}"; exit 1; fi
deb=${debs[0]}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Warnings that cannot apply to a package built here rather than by Debian, each with its reason.
declare -A kept_warnings=()

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# With --fail-on none, a status other than 0 means that lintian could not do its work.
lintian --fail-on none --display-info --pedantic "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; echo "FAIL: lintian did not run"; exit 1; }
# A clean package gives lintian nothing to say, and grep then finds no line.
{ grep -v '^running with root privileges' "$work/lintian.log" || true; } | sed 's/^/  lintian: /'
while read -r severity tag; do
  case "$severity" in
    E:) fail "lintian error $tag" ;;
    W:) [ -n "${kept_warnings[$tag]:-}" ] || fail "lintian warning $tag" ;;
    # lintian's own reading of the hardening that hardening_check.sh checks.
    I:) [[ $tag != hardening-* && $tag != binary-has-unneeded-section ]] || fail "lintian $tag" ;;
  esac
done < <(sed -n 's/^\([EWI]:\) [^:]*: \([^ ]*\).*/\1 \2/p' "$work/lintian.log")
for tag in "${!kept_warnings[@]}"; do echo "  kept warning $tag: ${kept_warnings[$tag]}"; done
[ "$failures" -eq 0 ]
echo "lintian: $(basename "$deb") has no error, no warning and no note of missing hardening"
