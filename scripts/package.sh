#!/usr/bin/env bash
# Builds the Debian package of the collection: installs what is missing, makes a release build in
# the build folder (build/package unless another is given) with the release's hardening flags
# (dpkg-buildflags) and runs CPack there. Every package of one commit is the same bytes, whoever
# builds it and wherever. Install it with: sudo apt install ./build/package/*.deb
# Usage: scripts/package.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-$root/build/package}
"$root/scripts/build.sh" --binary-dir "$build_dir" package
# CPack gives the members of the .deb itself the modes of the files it writes them from.
(umask 022 && cpack --config "$build_dir/CPackConfig.cmake" -B "$build_dir")
