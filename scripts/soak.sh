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
built_and_displayed "$build_dir" quillmoor quillmoor_soak
"$build_dir/tests/soak/quillmoor_soak" "$build_dir/quillmoor" "$seconds" ${seed:+"$seed"}
