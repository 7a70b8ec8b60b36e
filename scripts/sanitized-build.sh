#!/usr/bin/env bash
# Configures and builds build-sanitize/: the game, its tests and the fuzz targets compiled by
# clang with AddressSanitizer and UndefinedBehaviorSanitizer (no benchmarks). With target names
# as arguments, builds only those: bash scripts/sanitized-build.sh [TARGET...]
# PLATFORMER_WARNINGS_AS_ERRORS=ON fails the build on any warning, as in scripts/build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Light optimisation and line tables only: it compiles fast, and reports still name file and line.
CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -gline-tables-only" \
  -DPLATFORMER_SANITIZE=ON -DPLATFORMER_FUZZ=ON -DPLATFORMER_BENCHMARKS=OFF \
  -DPLATFORMER_WARNINGS_AS_ERRORS="${PLATFORMER_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build-sanitize -j "$(nproc)" "${targets[@]}"
