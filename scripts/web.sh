#!/usr/bin/env bash
# Builds the game for the web into build-web/ (index.html, platformer.js, platformer.wasm and the
# data folder packed as platformer.data) with Debian's emscripten, then serves it on
# http://127.0.0.1:8080/ until stopped. `bash scripts/web.sh --build-only` only builds.
# The libraries are built once per machine by scripts/web-deps.sh (kept outside the checkout);
# later runs build only the game. PLATFORMER_WARNINGS_AS_ERRORS=ON fails it on any warning.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/web-deps.sh
prefix="$PWD/build-web/deps/prefix"
export NODE_PATH=/usr/share/nodejs PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DPLATFORMER_TESTS=OFF -DPLATFORMER_BENCHMARKS=OFF \
  -DPLATFORMER_WARNINGS_AS_ERRORS="${PLATFORMER_WARNINGS_AS_ERRORS:-OFF}" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >build-web/configure.log 2>&1 || {
  cat build-web/configure.log
  exit 1
}
cmake --build build-web -j "${WEB_JOBS:-$(nproc)}"
if [ "${1:-}" = "--build-only" ]; then exit 0; fi
exec python3 scripts/web_server.py 8080
