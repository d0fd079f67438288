#!/usr/bin/env bash
# Builds whatever is missing, then runs every test: the rule tests and, on an X display, the
# tests of the real program. Starts its own Xvfb when no display is set.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root/build/test"
"$root/scripts/build.sh" test "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMOOR_WERROR=ON

if [ -z "${DISPLAY:-}" ]; then
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1400x1200x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null; rm -f "$number_file"' EXIT
  for _ in $(seq 200); do [ -s "$number_file" ] && break; sleep 0.05; done
  [ -s "$number_file" ] || { echo "test: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n 1 "$number_file")"
  echo "test: started Xvfb on $DISPLAY"
fi

ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
