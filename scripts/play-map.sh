#!/usr/bin/env bash
# Plays a map of data/maps/ in the game, in a window: what the map editor's command "Play the
# map in the game" (F5, from data/maps/platformer.tiled-project) runs for the open map.
#   bash scripts/play-map.sh data/maps/NAME.tmj
# Builds the game first if needed. PLATFORMER=path/to/platformer uses that executable.
set -euo pipefail
map="$(realpath "$1")"
cd "$(dirname "$0")/.."
maps="$(realpath data/maps)"
if [[ "$(dirname "$map")" != "$maps" || "$map" != *.tmj ]]; then
  echo "play-map: $1 is not a map of $maps (NAME.tmj)" >&2
  exit 2
fi
if [[ -z "${PLATFORMER:-}" ]]; then
  [[ -d build ]] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build --target platformer -j 4 >/dev/null
  PLATFORMER=build/src/app/platformer
fi
exec "$PLATFORMER" --scene "$(basename "$map" .tmj)"
