#!/usr/bin/env bash
# Starts the real game 64 times on an X server that resets whenever its last client leaves, as
# xvfb-run's server does. A start that lets go of every connection to the display before its
# window exists finds the server resetting and the window refused (an abort, about one start in
# sixteen); every start here must reach the title, which is entered at the end of a frame drawn
# in the game's window.
# Usage: resetting_display.sh <path to the farwatch binary> [starts]   (run from the build folder)
set -u
game=$(realpath "$1")
starts=${2:-64}
build=$(pwd)
artifacts="$build/test-artifacts/e2e-resetting-display"
rm -rf "$artifacts"
mkdir -p "$artifacts"

# A server of our own that resets whenever its last client leaves.
own_display_resets=yes
. "$(dirname "$0")/lib/own_display.sh"

failed=0
for run in $(seq 1 "$starts"); do
  export HOME="$artifacts/run-$run/home"
  mkdir -p "$HOME/.local/share/Farwatch"
  printf '{"Options":{"Fullscreen":false,"ResolutionX":1280,"ResolutionY":720}}\n' \
    > "$HOME/.local/share/Farwatch/options.json"
  "$game" --windowed > "$artifacts/run-$run/stdout.txt" 2> "$artifacts/run-$run/stderr.txt" &
  pid=$!
  # Waits on the log (reading a file is no X client: it cannot keep the server from resetting).
  drawn=""
  deadline=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$deadline" ] && kill -0 "$pid" 2>/dev/null; do
    if grep -q "^Entering state MAIN_MENU" "$HOME"/.local/share/Farwatch/logs/* 2>/dev/null; then
      drawn=yes
      break
    fi
    sleep 0.05
  done
  # The fault lies in the start alone: end the game at once rather than wait for its teardown.
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  code=$?
  if [ -z "$drawn" ]; then
    echo "FAIL: start $run never drew a frame (exit code $code): $(head -c 300 "$artifacts/run-$run/stderr.txt")"
    failed=$((failed + 1))
  else
    rm -rf "$artifacts/run-$run"
  fi
done

[ "$failed" -eq 0 ] && echo "PASS: $starts starts on a resetting display"
exit $((failed > 0))
