#!/usr/bin/env bash
# Builds the Debian package of the collection: installs what is missing, makes a release build in
# build/package and runs CPack there. Install the result with: sudo apt install ./build/package/*.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root/build/package"
"$root/scripts/build.sh" package "$build_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cpack --config "$build_dir/CPackConfig.cmake" -B "$build_dir"
