#!/usr/bin/env bash
# Builds whatever is missing, then starts the game collection.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh" release
exec "$root/build/release/quillmoor"
