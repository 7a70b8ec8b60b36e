#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need; packages already present are skipped.
# With --play, only what building and playing the game needs.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libbox2d-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev
  nlohmann-json3-dev libsqlite3-dev libxxhash-dev libsodium-dev libutfcpp-dev libglm-dev zlib1g-dev
)
if [[ "${1:-}" != "--play" ]]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    python3-pil
    python3-jsonschema
    chromium
    # The test fixtures' texts are drawn in the system's copy of the font data/fonts/ ships.
    fonts-dejavu-core
  )
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=""
if [ "$(id -u)" -ne 0 ]; then sudo_cmd="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo_cmd apt-get update -qq
$sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
