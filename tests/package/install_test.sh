#!/usr/bin/env bash
# Installs the build under an unusual prefix into a scratch DESTDIR and checks what a desktop
# reads there: every file in its place and nothing outside the prefix, the desktop entry and the
# metainfo valid and naming each other and the installed program, the icons at their sizes.
# Usage: install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="/opt/Quillmoor Games $$"  # a space on purpose: the desktop entry must quote the path
destdir="$scratch/destdir"
DESTDIR="$destdir" cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" ||
  { cat "$scratch/install.log"; exit 1; }
root="$destdir$prefix"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

[ ! -e "$prefix" ] || fail "the install wrote to $prefix itself, not under DESTDIR"
icons=share/icons/hicolor
expected=(games/quillmoor "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
  "$icons/scalable/apps/$id.svg" "$icons/48x48/apps/$id.png" "$icons/128x128/apps/$id.png"
  "$icons/256x256/apps/$id.png" share/man/man6/quillmoor.6.gz share/doc/quillmoor/copyright
  share/doc/quillmoor/changelog.gz)
for file in "${expected[@]}"; do [ -f "$root/$file" ] || fail "$file is not installed"; done
[ -x "$root/games/quillmoor" ] || fail "games/quillmoor is not executable"
listed=$(for file in "${expected[@]}"; do echo "${prefix#/}/$file"; done)
unexpected=$(find "$destdir" -type f -printf '%P\n' | grep -v -x -F "$listed" || true)
[ -z "$unexpected" ] || fail "files nobody expects: $unexpected"

for size in 48 128 256; do
  file -b "$root/$icons/${size}x$size/apps/$id.png" | grep -q "^PNG image data, $size x $size," ||
    fail "the ${size}x$size icon is $(file -b "$root/$icons/${size}x$size/apps/$id.png")"
done

entry="$root/share/applications/$id.desktop"
metainfo="$root/share/metainfo/$id.metainfo.xml"
findings=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $findings"
[ -z "$findings" ] || fail "desktop-file-validate: $findings"
findings=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $findings"
value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Exec)" = "\"$prefix/games/quillmoor\"" ] || fail "Exec=$(value Exec) does not start $prefix/games/quillmoor"
[ "$(value Icon)" = "$id" ] || fail "Icon=$(value Icon), but the icons are named $id"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"

[ "$failures" -eq 0 ] || exit 1
echo "install: ${#expected[@]} files under \"$prefix\" in DESTDIR; desktop entry and metainfo valid"
