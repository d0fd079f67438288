#!/usr/bin/env bash
# Builds the Debian package twice with scripts/package.sh, as two builders would, and checks that
# both are the same bytes. The first builds from this source folder into a build folder of its own,
# with raylib's cache in a folder of its own (XDG_CACHE_HOME), umask 0027 and one time zone. The
# second builds from a copy of the source at another path, inside another git repository (where
# git is installed), with the file that git archive fills in (dist/commit_time) as a tarball of
# the commit has it; it runs as another user when the test runs as root, with another home holding
# its cache, umask 0002 and another time zone. The set-up's raylib (and GLFW) prefixes are copied
# into both caches. Then it
# checks the package's dates (SOURCE_DATE_EPOCH, else the source folder's own last commit, else
# the commit time of a tarball, else the changelog's newest entry), its control fields, the
# hardening of its program (hardening-check, and the objects of a static raylib and GLFW in it),
# and the copyright file against the code the program contains, on the real file and on copies of
# it with one licence left out; and unpacks it (dpkg -x) for the tests that lint it and start the
# unpacked program.
# Usage: package_test.sh SOURCE_DIR OUTPUT_DIR VERSION [LIBRARY_PREFIX...]  (OUTPUT_DIR gets the
# .deb and unpacked/; the prefixes are those of the raylib and GLFW the program is built with)
set -euo pipefail
source=$(cd "$1" && pwd)
output=$2
version=$3
shift 3
prefixes=("$@")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
rm -rf "$output"  # the tests that read the package never read an earlier run's
bash "$here/needs.sh" dpkg-deb=dpkg dpkg-shlibdeps=dpkg-dev file=file readelf=binutils hardening-check=devscripts -- ||
  exit
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"  # the second builder may be another user

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

name="quillmoor_${version}_$(dpkg --print-architecture).deb"
# The time of every file of a package, once each.
archive_times() { dpkg-deb --fsys-tarfile "$1" | TZ=UTC tar -tv --full-time | awk '{ print $4, $5 }' | sort -u; }
utc() { TZ=UTC date -d "$1" '+%Y-%m-%d %H:%M:%S'; }
expect_times() {
  local times
  times=$(archive_times "$1")
  if [ "$times" = "$(utc "$2")" ]; then echo "package: $3, every file dated $times"; else
    fail "$3: the files are dated $(paste -s -d , <<<"$times") instead of $(utc "$2")"; fi
}

changelog_time=$(sed -n '/^ -- /{s/^ -- .*>  //p;q}' "$source/dist/changelog")
archive_time=$(grep -x -E '[0-9]+' "$source/dist/commit_time" || true)
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
  source_time=@$SOURCE_DATE_EPOCH what="dated by SOURCE_DATE_EPOCH"
elif [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" = "$(realpath "$source")" ] &&
  commit_time=$(git -C "$source" log -1 --format=%ct 2>/dev/null); then
  source_time=@$commit_time what="dated by the source folder's last commit"
elif [ -n "$archive_time" ]; then
  source_time=@$archive_time what="dated by the commit that git archive packed"
else
  source_time=$changelog_time what="dated by the changelog"
fi

# The first builder: this source folder.
cache_a="$work/builder-a/cache"
mkdir -p "$cache_a/quillmoor"
for prefix in "${prefixes[@]}"; do cp -a "$prefix" "$cache_a/quillmoor/"; done
build_a="$work/builder-a/package-build"
(umask 0027 && cd / && XDG_CACHE_HOME=$cache_a TZ=America/Los_Angeles "$source/scripts/package.sh" "$build_a") \
  >"$work/a.log" 2>&1 || { cat "$work/a.log"; fail "the first build failed"; exit 1; }

# The second builder: a copy of the source (its files as git knows them, or all but build/), made
# under its umask, inside another repository whose one commit is from 2001 where git is installed.
other="$work/elsewhere/quillmoor-builds"
copy="$other/deep/source"
home_b="$work/home-b"
mkdir -p "$copy" "$home_b/.cache/quillmoor"
for prefix in "${prefixes[@]}"; do cp -a "$prefix" "$home_b/.cache/quillmoor/"; done
if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$source" ls-files -z -c -o --exclude-standard |
    tar -C "$source" --null -T - --ignore-failed-read -cf - 2>/dev/null | (umask 0002 && tar -C "$copy" --no-same-permissions -xf -)
  git -C "$source" archive HEAD dist/commit_time | tar -C "$copy" -xf - 2>/dev/null || true
else
  tar -C "$source" --exclude=./build -cf - . | (umask 0002 && tar -C "$copy" --no-same-permissions -xf -)
fi
inside="at another path"
if command -v git >/dev/null; then
  GIT_COMMITTER_DATE="2001-01-01T00:00:00Z" git -C "$other" -c init.defaultBranch=main init -q
  GIT_COMMITTER_DATE="2001-01-01T00:00:00Z" git -C "$other" -c user.name=other -c user.email=other@localhost \
    commit -q --allow-empty --date=2001-01-01T00:00:00Z -m "another project"
  inside="inside another git repository"
fi
as_b=(env) user_b="the same user"
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$work/elsewhere" "$home_b"
  as_b=(setpriv --reuid=65534 --regid=65534 --clear-groups) user_b="user 65534"
fi
date_b=()  # SOURCE_DATE_EPOCH only when the caller gives one, as the first build has it
[ -n "${SOURCE_DATE_EPOCH:-}" ] || date_b=(-u SOURCE_DATE_EPOCH)
# shellcheck disable=SC2016  # the inner shell expands its argument
"${as_b[@]}" env -u XDG_CACHE_HOME "${date_b[@]}" HOME="$home_b" TZ=Pacific/Kiritimati LC_ALL=C \
  bash -c 'umask 0002 && cd "$1" && scripts/package.sh' - "$copy" >"$work/b.log" 2>&1 ||
  { cat "$work/b.log"; fail "the second build failed"; exit 1; }
echo "package: built by $(id -un) in $build_a (umask 0027) and by $user_b in $copy/build/package (umask 0002)," \
  "a copy of the source $inside, each with its own cache: $cache_a/quillmoor and $home_b/.cache/quillmoor"
for log in a b; do
  ! grep -q '^deps: building ' "$work/$log.log" ||
    fail "the set-up built raylib anew in the test's cache: the prefix given ($(paste -s -d ' ' <<<"${prefixes[*]:-none}")) is not the one it makes now"
done

deb="$build_a/$name"
if cmp -s "$deb" "$copy/build/package/$name"; then
  echo "package: $name from both builders, the same bytes (sha256 $(sha256sum <"$deb" | cut -c 1-16))"
else
  fail "the two builders' packages differ:"
  if command -v diffoscope >/dev/null; then
    diffoscope --text - "$deb" "$copy/build/package/$name" 2>&1 | head -n 80 | sed 's/^/  /' || true
  else
    for run in "$build_a" "$copy/build/package"; do
      dpkg-deb --fsys-tarfile "$run/$name" | tar -tv --full-time | sed -n "1,3s|^|  $run: |p"
    done
  fi
fi
expect_times "$deb" "$source_time" "$what"
# The first build packaged again by CPack alone, where git cannot be run, under umask 0077.
(umask 0077 && env -u SOURCE_DATE_EPOCH GIT_DIR=/nonexistent cpack --config "$build_a/CPackConfig.cmake" -B "$work/without-git") \
  >"$work/without-git.log" 2>&1 || { cat "$work/without-git.log"; exit 1; }
if [ -n "$archive_time" ]; then
  expect_times "$work/without-git/$name" "@$archive_time" "without git and SOURCE_DATE_EPOCH, dated by dist/commit_time"
else
  expect_times "$work/without-git/$name" "$changelog_time" "without git and SOURCE_DATE_EPOCH, dated by the changelog"
fi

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
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print "  " $1, $6 }'
for package in "$deb" "$work/without-git/$name"; do
  modes=$(dpkg-deb -c "$package" | awk '{ print substr($1, 1, 1) == "d" || $6 ~ /^\.\/usr\/games\// ? "755 " $1 : "644 " $1 }' |
    LC_ALL=C sort -u)
  if [ "$modes" = "$(printf '644 -rw-r--r--\n755 -rwxr-xr-x\n755 drwxr-xr-x')" ]; then
    echo "package: $package: folders and the program rwxr-xr-x, other files rw-r--r--"
  else
    fail "$package: the modes are not rwxr-xr-x for folders and the program, rw-r--r-- for other files: $(paste -s -d ' ' <<<"$modes")"
  fi
done

unpacked="$output/unpacked"
mkdir -p "$unpacked"
cp "$deb" "$output/"
dpkg -x "$deb" "$unpacked"
program="$unpacked/usr/games/quillmoor"
[ -x "$program" ] || { fail "the unpacked package has no usr/games/quillmoor"; exit 1; }
static_libraries=()
for prefix in "${prefixes[@]}"; do
  for library in "$prefix"/lib/*.a; do [ ! -f "$library" ] || static_libraries+=("$library"); done
done
# What was checked, and what hardening-check says, also kept beside the package for the test
# command's log: the releases differ in it.
check_hardening() {
  bash "$here/hardening_check.sh" "$program" "$build_a/quillmoor" "${static_libraries[@]}" ||
    fail "the packaged program lacks hardening (the lines above)"
  # hardening-check asks only for what the release and the architecture can give: control-flow
  # protection (x86's IBT and SHSTK) needs every object marked, the release's start files among
  # them; branch protection (BTI and PAC) is AArch64's, which hardening-check 2.25 and later look for
  # on every architecture.
  start_files=$(readelf --notes "$(cc -print-file-name=Scrt1.o)" 2>/dev/null || true)
  hardening_options=()
  if ! grep -q 'x86 feature:.*IBT' <<<"$start_files"; then
    hardening_options+=(--nocfprotection)
    echo "hardening-check: --nocfprotection, as the release's start file Scrt1.o is not marked for it"
  fi
  architecture=$(dpkg --print-architecture)
  # An option hardening-check does not know ends it with status 2 (its help may not print at all
  # on a minimal system, which lacks perl's documentation modules).
  if [ "$architecture" != arm64 ] && { hardening-check --nobranchprotection --quiet /bin/sh >/dev/null 2>&1 || [ $? -ne 2 ]; }; then
    hardening_options+=(--nobranchprotection)
    echo "hardening-check: --nobranchprotection, as branch protection is AArch64's and this is $architecture"
  fi
  hardening-check "${hardening_options[@]}" "$program" | sed 's/^/  /' || fail "hardening-check failed on the packaged program"
}
check_hardening > >(tee "$output/hardening.txt")

# The copyright file says how each library is linked: shared when the program needs its shared
# object by name, else statically.
copyright_file="$unpacked/usr/share/doc/quillmoor/copyright"
copyright=$(sed 's/^ //' "$copyright_file" | tr '\n' ' ')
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
# Every file of the program's code has its licence, read from the program as linked; and the
# check finds a licence left out: each case drops the paragraph that starts so, where the file
# has it, and names a file of the program that the check must then report.
bash "$here/copyright_check.sh" "$build_a/quillmoor" "$copyright_file" "$source" || fail "the copyright file leaves code out (the lines above)"
while IFS='|' read -r paragraph file; do
  awk -v RS= -v ORS='\n\n' -v drop="$paragraph" 'index($0, drop) != 1' "$copyright_file" >"$work/planted"
  [ "$(wc -c <"$work/planted")" -lt "$(wc -c <"$copyright_file")" ] || continue
  if findings=$(bash "$here/copyright_check.sh" "$build_a/quillmoor" "$work/planted" "$source"); then
    fail "the copyright check passed the file without the paragraph \"$paragraph\""
  elif ! grep -q "^FAIL: .*$file" <<<"$findings"; then
    fail "without the paragraph \"$paragraph\" the copyright check did not name $file: $(grep '^FAIL' <<<"$findings" | head -n 3)"
  else
    echo "copyright: without the paragraph \"$paragraph\" the check fails: $(grep -m 1 '^FAIL' <<<"$findings")"
  fi
done <<'CASES'
Files: assets/DejaVuSansMono.ttf|assets/DejaVuSansMono.ttf
License: Expat|app/main.cpp
Files: raylib/src/external/stb_|raylib/src/external/stb_truetype.h
Files: glfw/|glfw/src/init.c
CASES
[ "$failures" -eq 0 ]
