#!/usr/bin/env bash
# Builds the sanitized tree (scripts/sanitized-build.sh) and runs every test in it; a memory
# error, a leak or undefined behaviour anywhere fails the test that met it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/sanitized-build.sh
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
