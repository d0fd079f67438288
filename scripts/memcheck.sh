#!/usr/bin/env bash
# Runs the real program under valgrind's memcheck through scripted sessions, one a game (the menu,
# the game played and paused, Snake's game over, resizes and the close request:
# tests/memcheck/session.cpp).
# Fails on any invalid read or write, use of an uninitialised value or leak, apart from what the
# GL driver and the loader do: tests/suppressions/valgrind.supp names only their libraries.
# Starts its own Xvfb when DISPLAY is not set. valgrind's whole logs stay in the build folder.
# Usage: scripts/memcheck.sh [BUILD_DIR]   (without a build folder it builds build/test first)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-}
# Under memcheck and software GL a frame takes about a second; keys are held for frames of the
# program's own (tests/x_driver), waits are given this patience.
# --keep-debuginfo: the GL libraries are unloaded at exit, and their leaks are known by name only so.
patience_seconds=120
source "$root/scripts/x_display.sh"
built_and_displayed "$build_dir" quillmoor quillmoor_session

# One run of the program for each game (tests/memcheck/session.cpp says why), each with its log.
for game in 0 1 2 3; do
  log="$build_dir/memcheck-$game.log"
  status=0
  "$build_dir/tests/memcheck/quillmoor_session" "$patience_seconds" "$game" \
    valgrind --tool=memcheck --error-exitcode=99 --num-callers=40 --keep-debuginfo=yes \
    --leak-check=full --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
    --suppressions="$root/tests/suppressions/valgrind.supp" --log-file="$log" \
    "$build_dir/quillmoor" || status=$?
  grep -E '(ERROR SUMMARY|(definitely|indirectly|possibly) lost|suppressed):' "$log" | sed "s/^==[0-9]*== */memcheck: game $game: /"
  if [ "$status" -ne 0 ]; then
    grep -A14 -E '(Invalid (read|write|free)|uninitialised|(definitely|indirectly|possibly) lost in)' "$log" | head -n 90 >&2 || true
    echo "memcheck: failed in game $game's session (status $status); valgrind's whole log: $log" >&2
    exit 1
  fi
done
