#!/usr/bin/env bash
# Builds the web page (scripts/web.sh --build-only) and runs the browser check on it: headless
# Chromium at a phone's size plays the first level to its goal, touches the on-screen controls
# and reloads the page to find the cleared level still saved. Screenshots go to build-web/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh --build-only
exec /usr/bin/python3 scripts/web_check.py
