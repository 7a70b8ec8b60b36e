#!/usr/bin/env bash
# Plays the game: in a window when a display is there, otherwise a headless demo run that
# prints what happened and writes a screenshot. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/src/app/platformer "$@"
fi
echo "No display: running the headless demo."
exec build/src/app/platformer --headless "$@"
