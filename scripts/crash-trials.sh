#!/usr/bin/env bash
# Kills a game that keeps saving its voyage 100 times with SIGKILL, often in the middle of a
# write, and checks after each kill that the saved voyage and the profile load whole.
#   scripts/crash-trials.sh [build folder] [trials]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
export FARWATCH_CRASH_TRIALS=${2:-100}
export HOME=$(mktemp -d)
trap 'rm -rf "$HOME"' EXIT
"$build/tests/farwatch_unit_tests" --gtest_filter='RunningGameCrash.*'
