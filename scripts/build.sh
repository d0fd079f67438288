#!/usr/bin/env bash
# Installs what is missing, then configures and builds one of the builds of CMakePresets.json
# (release, test, sanitize, package, bench, screenshots) in build/PRESET, on every core. The raylib
# that scripts/deps.sh built, when it built one, is given to CMake by its prefix.
# Usage: scripts/build.sh PRESET [BUILD_OPTION...]   (e.g. --target quillmoor)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=$1
shift
case "$preset" in
  release) purpose=play ;;
  package) purpose=package ;;
  *) purpose="test" ;;
esac

prefix=$("$root/scripts/deps.sh" "$purpose" | tail -n 1)
cd "$root"
cmake --preset "$preset" ${prefix:+"-DCMAKE_PREFIX_PATH=$prefix"} >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" "$@"
