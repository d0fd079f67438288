#!/usr/bin/env bash
# Installs what is missing, then configures and builds the project in the given build folder.
# Usage: scripts/build.sh play|test BUILD_DIR [CMAKE_OPTION...] [-- BUILD_OPTION...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
purpose=$1
build_dir=$2
shift 2
configure=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do configure+=("$1"); shift; done
[ "${1:-}" = "--" ] && shift

prefix=$("$root/scripts/deps.sh" "$purpose" | tail -n 1)
[ -n "$prefix" ] && configure+=("-DCMAKE_PREFIX_PATH=$prefix")
cmake -S "$root" -B "$build_dir" "${configure[@]}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" "$@"
