#!/usr/bin/env bash
# Checks the layer rule of a source tree (default: src/): no game folder includes an SDL, Box2D
# or SQLite header, the engine layer (platform/) includes no game folder, and no game folders
# include each other around a circle (each folder is one library, linked in one order). Prints
# each violation as "file:line: reason" (a circle as the folders and one include of each step),
# and their count; exits 1 when there is any.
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

# Each circle of folders that include one another, found as the strongly connected parts of the
# folder include graph; one include stands for each step.
while IFS= read -r circle; do
  report "$circle"
done < <(python3 - "${game_folders[@]}" <<'PYTHON'
import os, re, sys

folders = sys.argv[1:]
include = re.compile(r'^\s*#\s*include\s*"([^/"]+)/')
edges = {folder: {} for folder in folders}
for folder in folders:
    for root, _, files in sorted(os.walk(folder)):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = include.match(line)
                    target = match and match.group(1)
                    if target in edges and target != folder:
                        edges[folder].setdefault(target, f"{path}:{number}")

index, low, stack, on_stack, circles = {}, {}, [], set(), []
def visit(folder):
    index[folder] = low[folder] = len(index)
    stack.append(folder)
    on_stack.add(folder)
    for target in sorted(edges[folder]):
        if target not in index:
            visit(target)
            low[folder] = min(low[folder], low[target])
        elif target in on_stack:
            low[folder] = min(low[folder], index[target])
    if low[folder] == index[folder]:
        part = []
        while True:
            member = stack.pop()
            on_stack.discard(member)
            part.append(member)
            if member == folder:
                break
        if len(part) > 1:
            circles.append(sorted(part))
for folder in sorted(edges):
    if folder not in index:
        visit(folder)

for part in circles:
    steps = [f"{edges[a][b]} ({a} -> {b})" for a in part for b in sorted(edges[a]) if b in part]
    print(f"{', '.join(steps)}: the folders {', '.join(part)} include each other around a circle")
PYTHON
)

echo "$violations layer violations"
[ "$violations" -eq 0 ]
