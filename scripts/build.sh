#!/usr/bin/env bash
# Installs what is missing, then configures and builds one of the builds of CMakePresets.json
# (release, test, sanitize, package, bench) in build/PRESET, or in the folder --binary-dir names,
# on every core. The raylib that scripts/deps.sh built, when it built one, is given to CMake by
# its prefix.
# Usage: scripts/build.sh [--binary-dir DIR] PRESET [BUILD_OPTION...]   (e.g. --target quillmoor)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
binary_dir=""
if [ "${1:-}" = --binary-dir ]; then
  binary_dir=$2
  shift 2
fi
preset=$1
shift
case "$preset" in
  release) purpose=play ;;
  package) purpose=package ;;
  *) purpose="test" ;;
esac

prefix=$("$root/scripts/deps.sh" "$purpose" | tail -n 1)
cd "$root"
if [ -n "$binary_dir" ]; then
  cmake --preset "$preset" -B "$binary_dir" ${prefix:+"-DCMAKE_PREFIX_PATH=$prefix"} >/dev/null
  cmake --build "$binary_dir" -j "$(nproc)" "$@"
else
  cmake --preset "$preset" ${prefix:+"-DCMAKE_PREFIX_PATH=$prefix"} >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)" "$@"
fi
