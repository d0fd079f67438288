#!/usr/bin/env bash
# Builds the Debian package of the collection: installs what is missing, makes a release build in
# build/package with the release's hardening flags (dpkg-buildflags) and runs CPack there. Every
# package of one commit is the same bytes. Install it with: sudo apt install ./build/package/*.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root/build/package"
"$root/scripts/build.sh" package
cpack --config "$build_dir/CPackConfig.cmake" -B "$build_dir"
