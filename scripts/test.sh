#!/usr/bin/env bash
# Builds everything, runs the fuzz targets briefly, then every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
bash scripts/fuzz.sh 10
ctest --test-dir build --output-on-failure -j "$(nproc)"
