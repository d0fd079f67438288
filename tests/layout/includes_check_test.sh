#!/usr/bin/env bash
# includes_check.sh over a small tree laid out as the project is, once as it is and once with
# each kind of include the rules forbid planted in it: the check must pass the first and name
# the planted include in each of the others.
# Usage: includes_check_test.sh ROOT
set -euo pipefail
check="$1/tests/layout/includes_check.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

make_tree() {
  rm -rf "$tree" && mkdir -p "$tree/app" "$tree/games/snake" "$tree/games/bricks" "$tree/util"
  : >"$tree/app/game_host.h"
  : >"$tree/app/shell.h"
  : >"$tree/util/game_random.h"
  printf '#include "app/shell.h"\n#include "games/snake/snake.h"\n#include "games/bricks/bricks.h"\n' >"$tree/app/game_table.h"
  printf '#include <raylib.h>\n\n#include "app/game_host.h"\n#include "util/game_random.h"\n' >"$tree/games/snake/snake.h"
  printf '#include "games/snake/snake.h"\n#include "snake.h"\n#include <array>\n' >"$tree/games/snake/snake.cpp"
  printf '#include "app/game_host.h"\n' >"$tree/games/bricks/bricks.h"
  printf '#include "app/shell.h"\n' >"$tree/app/frame.cpp"
}

# file|line planted|what the report must name ("" for a tree the check passes)
cases=(
  'games/snake/snake.cpp|// nothing planted|'
  'games/snake/snake.cpp|#include "app/shell.h"|games/snake/snake.cpp:4: includes app/shell.h'
  'games/bricks/bricks.h|  #  include <app/canvas.h>|games/bricks/bricks.h:2: includes app/canvas.h'
  'games/snake/snake.cpp|#include "../../app/shell.h"|games/snake/snake.cpp:4: includes app/shell.h'
  'games/bricks/bricks.h|#include "games/snake/snake.h"|games/bricks/bricks.h:2: includes games/snake/snake.h'
  'games/bricks/bricks.h|#include "../snake/snake.h"|games/bricks/bricks.h:2: includes games/snake/snake.h'
  'app/frame.cpp|#include "games/bricks/bricks.h"|app/frame.cpp:2: includes games/bricks/bricks.h'
)

failures=0
for entry in "${cases[@]}"; do
  IFS='|' read -r file planted named <<<"$entry"
  make_tree
  echo "$planted" >>"$tree/$file"
  status=0
  output=$(bash "$check" "$tree" 2>&1) || status=$?
  if [ -z "$named" ]; then
    [ "$status" -eq 0 ] && continue
    echo "FAIL: $file with '$planted' should pass; status $status:"$'\n'"$output"
  else
    [ "$status" -ne 0 ] && grep -qF "$named" <<<"$output" && continue
    echo "FAIL: $file with '$planted' should fail naming '$named'; status $status:"$'\n'"$output"
  fi
  failures=$((failures + 1))
done
[ "$failures" -eq 0 ] || exit 1
echo "includes_check_test: ${#cases[@]} cases as expected"
