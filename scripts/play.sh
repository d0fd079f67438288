#!/usr/bin/env bash
# Builds whatever is missing, then starts the game collection.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh" play "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -- --target quillmoor
exec "$root/build/release/quillmoor"
