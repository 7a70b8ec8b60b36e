#!/usr/bin/env bash
# Builds everything, runs the fuzz targets briefly, the browser check when the web page was built
# (bash scripts/web-test.sh builds it), then every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
bash scripts/fuzz.sh 10
if [ -e build-web/index.html ]; then
  /usr/bin/python3 scripts/web_check.py
else
  echo "browser check: skipped, the web page is not built (bash scripts/web-test.sh builds and checks it)"
fi
ctest --test-dir build --output-on-failure -j "$(nproc)"
