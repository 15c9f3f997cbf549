#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) with its complete asset folder, and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# The same compiler as the test command, so that both share one build folder.
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
# Only the game and its asset folder: a player does not wait for the test programs.
cmake --build "$root/build" --parallel "$(nproc)" --target farwatch farwatch_assets
cd "$root/build"
exec ./farwatch "$@"
