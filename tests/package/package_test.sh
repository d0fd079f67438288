#!/usr/bin/env bash
# Builds the Debian package of the build folder twice, a second apart, and checks that both are
# the same bytes, dated as the source is (SOURCE_DATE_EPOCH, else the last commit, else without
# git the changelog's newest entry); then its control fields, the hardening of its program, the
# copyright file's account of how the program is linked; and unpacks it (dpkg -x) for the tests
# that lint it and start the unpacked program.
# Usage: package_test.sh SOURCE_DIR BUILD_DIR OUTPUT_DIR VERSION  (OUTPUT_DIR gets the .deb and unpacked/)
set -euo pipefail
source=$1
build=$2
output=$3
version=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
rm -rf "$output"  # the tests that read the package never read an earlier run's
bash "$here/needs.sh" dpkg-deb=dpkg dpkg-shlibdeps=dpkg-dev file=file readelf=binutils -- || exit
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

name="quillmoor_${version}_$(dpkg --print-architecture).deb"
# Packages into the folder $1 of the scratch folder, running cpack under the command that follows
# (env and its settings).
package() {
  local folder=$1
  shift
  "$@" cpack --config "$build/CPackConfig.cmake" -B "$work/$folder" >"$work/$folder.log" 2>&1 ||
    { cat "$work/$folder.log"; exit 1; }
  [ -f "$work/$folder/$name" ] || { cat "$work/$folder.log"; echo "FAIL: no $name"; exit 1; }
}
# The time of every file of the package in the folder $1, once each.
archive_times() { dpkg-deb --fsys-tarfile "$work/$1/$name" | TZ=UTC tar -tv --full-time | awk '{ print $4, $5 }' | sort -u; }
utc() { TZ=UTC date -d "$1" '+%Y-%m-%d %H:%M:%S'; }
expect_times() {
  local times
  times=$(archive_times "$1")
  if [ "$times" = "$(utc "$2")" ]; then echo "package: $3, every file dated $times"; else
    fail "$3: the files are dated $(paste -s -d , <<<"$times") instead of $(utc "$2")"; fi
}

changelog_time=$(sed -n '/^ -- /{s/^ -- .*>  //p;q}' "$source/dist/changelog")
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
  source_time=@$SOURCE_DATE_EPOCH what="dated by SOURCE_DATE_EPOCH"
elif commit_time=$(git -C "$source" log -1 --format=%ct 2>/dev/null); then
  source_time=@$commit_time what="dated by the last commit"
else
  source_time=$changelog_time what="dated by the changelog"
fi

# The archive's times would differ between the two, were they the clock's.
package first env
sleep 1
package second env
deb="$work/first/$name"
if cmp -s "$deb" "$work/second/$name"; then
  echo "package: $name twice, the same bytes (sha256 $(sha256sum <"$deb" | cut -c 1-16))"
else
  for run in first second; do mkdir "$work/$run/members" && (cd "$work/$run/members" && ar x "../$name"); done
  differing=$(cd "$work/first/members" && for member in *; do
    cmp -s "$member" "../../second/members/$member" || echo -n " $member"; done)
  fail "two packages of one build a second apart differ, in the members$differing; the first files of each:"
  for run in first second; do
    dpkg-deb --fsys-tarfile "$work/$run/$name" | tar -tv --full-time | sed -n '1,3s/^/  '"$run"': /p'
  done
fi
expect_times first "$source_time" "$what"
package without_git env -u SOURCE_DATE_EPOCH GIT_DIR=/nonexistent
expect_times without_git "$changelog_time" "without git and SOURCE_DATE_EPOCH, dated by the changelog"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quillmoor ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the project's is $version"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
# Versioned dependencies on the C and C++ run-times come only from dpkg-shlibdeps reading the binary.
depends=$(field Depends)
for library in libc6 libstdc++6; do
  [[ $depends == *"$library (>= "* ]] || fail "Depends: $depends has no versioned $library from shlibdeps"
done
echo "package: Depends: $depends"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print "  " $6 }'

unpacked="$output/unpacked"
mkdir -p "$unpacked"
cp "$deb" "$output/"
dpkg -x "$deb" "$unpacked"
program="$unpacked/usr/games/quillmoor"
[ -x "$program" ] || { fail "the unpacked package has no usr/games/quillmoor"; exit 1; }
bash "$here/hardening_check.sh" "$program" || fail "the packaged program lacks hardening (the lines above)"

# The copyright file says how each library is linked: shared when the program needs its shared
# object by name, else statically.
copyright=$(sed 's/^ //' "$unpacked/usr/share/doc/quillmoor/copyright" | tr '\n' ' ')
needed=$(readelf --wide --dynamic "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
for library in "raylib libraylib" "GLFW libglfw"; do
  read -r label soname <<<"$library"
  linking=statically
  grep -q "^$soname\.so" <<<"$needed" && linking="as a shared library"
  pattern="with $label \\(Copyright \\(c\\) [^)]*\\) $linking,"
  if grep -q -E "$pattern" <<<"$copyright"; then
    echo "copyright: $label is linked $linking, as the file says"
  else
    fail "the copyright file does not say that $label is linked $linking"
  fi
done
[ "$failures" -eq 0 ]
