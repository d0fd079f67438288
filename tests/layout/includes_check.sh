#!/usr/bin/env bash
# The include rules of the layout: a game includes of app/ only app/game_host.h, and nothing of
# another game; app/ includes the games in app/game_table.h only. Lists every include that breaks
# them, with its file and line, and fails when there is one.
# Usage: includes_check.sh ROOT
set -euo pipefail
root=$(cd "$1" && pwd)
games_header=app/game_host.h
games_table=app/game_table.h
broken=0

# The project path an include names: from the source root, or from the including file's folder.
resolved() {
  local file=$1 named=$2 beside
  beside=$(realpath -m --relative-to="$root" "$root/$(dirname "$file")/$named")
  if [ -e "$root/$beside" ] && [ ! -e "$root/$named" ]; then echo "$beside"; else realpath -m --relative-to="$root" "$root/$named"; fi
}

report() {
  echo "$1:$2: includes $3: $4"
  broken=1
}

while IFS= read -r file; do
  while IFS=: read -r line named; do
    path=$(resolved "$file" "$named")
    case "$file" in
      games/*)
        own=${file#games/}
        own=games/${own%%/*}/
        case "$path" in
          "$games_header") ;;
          app/*) report "$file" "$line" "$path" "a game sees app/ only through $games_header" ;;
          "$own"*) ;;
          games/*) report "$file" "$line" "$path" "a game includes nothing of another game" ;;
        esac
        ;;
      app/*)
        case "$path" in
          games/*) [ "$file" = "$games_table" ] || report "$file" "$line" "$path" "app/ includes the games in $games_table only" ;;
        esac
        ;;
    esac
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$root/$file" |
    sed -E 's/^([0-9]+):[^<"]*[<"]([^">]*)[">].*/\1:\2/')
done < <(cd "$root" && find app games -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.hpp' -o -name '*.cc' \) | sort)

[ "$broken" -eq 0 ] || { echo "includes_check: the includes above break the layout's rules" >&2; exit 1; }
echo "includes_check: every game includes $games_header alone of app/, and only $games_table includes the games"
