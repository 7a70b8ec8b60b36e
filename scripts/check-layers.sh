#!/usr/bin/env bash
# Checks the layer rule of a source tree (default: src/): no game folder includes an SDL, Box2D
# or SQLite header, and the engine layer (platform/) includes no game folder. Prints each
# violation as "file:line: reason" and their count; exits 1 when there is any.
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
cd "$src"

game_folders=()
for folder in */; do
  folder=${folder%/}
  [ "$folder" = platform ] || game_folders+=("$folder")
done

violations=0
report() {
  echo "$1"
  violations=$((violations + 1))
}

library_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL|SDL2/|box2d/|sqlite3)'
for folder in "${game_folders[@]}"; do
  while IFS= read -r hit; do
    report "$hit: a game folder includes a library the engine layer wraps"
  done < <(grep -rnE "$library_include" "$folder" --include='*.h' --include='*.cpp' | LC_ALL=C sort || true)
done

if [ -d platform ] && [ ${#game_folders[@]} -gt 0 ]; then
  game_include="^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($(IFS='|'; echo "${game_folders[*]}"))/"
  while IFS= read -r hit; do
    report "$hit: the engine layer includes a game folder"
  done < <(grep -rnE "$game_include" platform --include='*.h' --include='*.cpp' | LC_ALL=C sort || true)
fi

echo "$violations layer violations"
[ "$violations" -eq 0 ]
