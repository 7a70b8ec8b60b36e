#!/usr/bin/env bash
# Plays the game: in a window when a display is there, otherwise a headless demo run that
# prints what happened and writes a screenshot of its last frame to build/demo.png.
# Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
# Only what playing needs: the game's packages and the game itself (scripts/test.sh builds the rest).
bash scripts/install-deps.sh --play
if [ ! -e build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLATFORMER_TESTS=OFF -DPLATFORMER_BENCHMARKS=OFF >/dev/null
fi
cmake --build build --target platformer -j "$(nproc)" >/dev/null
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/src/app/platformer "$@"
fi
echo "No display: running the headless demo, a scripted ride to the goal (its last frame goes to build/demo.png)."
exec build/src/app/platformer --headless --scene World1-Level1 --frames 1000 --input data/demo/World1-Level1.json \
  --screenshot build/demo.png "$@"
