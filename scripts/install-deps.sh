#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need.
# Runs `apt-get update` once, then installs only what is missing, without prompting.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build clang
  libsfml-dev libopenal-dev liblua5.1-0-dev libjsoncpp-dev libfreetype-dev libx11-dev
  xdg-utils python3
  libgtest-dev libgmock-dev libbenchmark-dev lua-check
  xvfb xauth xdotool x11-apps tesseract-ocr tesseract-ocr-eng
  fonts-monofur fonts-bebas-neue fonts-dejavu-core fonts-hack fonts-inconsolata
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "All build and test packages are installed."
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
