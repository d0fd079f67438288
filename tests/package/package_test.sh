#!/usr/bin/env bash
# Builds the Debian package of the build folder, checks its control fields, runs lintian on it
# and unpacks it (dpkg -x) for the window test that starts the unpacked program.
# Usage: package_test.sh BUILD_DIR UNPACK_DIR VERSION
set -euo pipefail
build=$1
unpacked=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Warnings that cannot apply to a package built here rather than by Debian, each with its reason.
# Any other warning, and every error, fails the test.
declare -A kept_warnings=()

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb="$work/quillmoor_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { cat "$work/cpack.log"; echo "FAIL: no $(basename "$deb")"; exit 1; }

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quillmoor ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the project's is $version"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
# Versioned dependencies on the C and C++ run-times come only from dpkg-shlibdeps reading the binary.
depends=$(field Depends)
for library in libc6 libstdc++6; do
  [[ $depends == *"$library (>= "* ]] || fail "Depends: $depends has no versioned $library from shlibdeps"
done
echo "package: $(basename "$deb"), Depends: $depends"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print "  " $6 }'

# With --fail-on none, a status other than 0 means that lintian could not do its work.
lintian --fail-on none --display-info --pedantic "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; echo "FAIL: lintian did not run"; exit 1; }
grep -v '^running with root privileges' "$work/lintian.log" | sed 's/^/  lintian: /'
while read -r severity tag; do
  case "$severity" in
    E:) fail "lintian error $tag" ;;
    W:) [ -n "${kept_warnings[$tag]:-}" ] || fail "lintian warning $tag" ;;
  esac
done < <(sed -n 's/^\([EW]:\) [^:]*: \([^ ]*\).*/\1 \2/p' "$work/lintian.log")
for tag in "${!kept_warnings[@]}"; do echo "  kept warning $tag: ${kept_warnings[$tag]}"; done

rm -rf "$unpacked"
mkdir -p "$unpacked"
dpkg -x "$deb" "$unpacked"
[ -x "$unpacked/usr/games/quillmoor" ] || fail "the unpacked package has no usr/games/quillmoor"
[ "$failures" -eq 0 ]
