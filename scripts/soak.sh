#!/usr/bin/env bash
# Drives the real program with random real input across every screen and game for a while, then
# through random resizes, and watches its resident memory (tests/soak/soak.cpp says what fails).
# Starts its own Xvfb when DISPLAY is not set.
# Usage: scripts/soak.sh [SECONDS [SEED [BUILD_DIR]]]
#   60 s and a fresh seed by default; without a build folder it builds build/test first.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
seed=${2:-}
build_dir=${3:-}
source "$root/scripts/x_display.sh"

if [ -z "$build_dir" ]; then
  build_dir="$root/build/test"
  "$root/scripts/build.sh" test "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -- --target quillmoor quillmoor_soak >/dev/null
fi
trap stop_own_x_display EXIT
ensure_x_display
"$build_dir/tests/soak/quillmoor_soak" "$build_dir/quillmoor" "$seconds" ${seed:+"$seed"}
