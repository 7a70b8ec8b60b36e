#!/usr/bin/env bash
# Installs what is missing, then configures and builds everything into build/. With
# PLATFORMER_WARNINGS_AS_ERRORS=ON (as CI runs it) any compiler warning fails the build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLATFORMER_TESTS=ON -DPLATFORMER_BENCHMARKS=ON -DPLATFORMER_WARNINGS_AS_ERRORS="${PLATFORMER_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build build -j "$(nproc)"
