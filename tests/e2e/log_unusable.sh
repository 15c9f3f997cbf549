#!/usr/bin/env bash
# Starts the real game where its run log cannot be written: the log folder is a file, and HOME is
# not a folder at all. The game must start all the same, say so once on standard error, and not
# claim on standard output that a log was started.
# Usage: log_unusable.sh <path to the farwatch binary>   (run from the build folder; it starts an X server of its own).
set -u
game=$(realpath "$1")
build=$(pwd)
artifacts="$build/test-artifacts/e2e-log-unusable"
rm -rf "$artifacts"
mkdir -p "$artifacts"
failures=0
. "$(dirname "$0")/lib/own_display.sh"

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# start_and_stop <name>: starts the game with the HOME set by the caller, waits (at most 30 s)
# for its window (not the 480 x 300 splash), then ends it.
start_and_stop() {
  local name=$1 pid shown="" deadline
  mkdir -p "$artifacts/$name"
  "$game" --windowed > "$artifacts/$name/stdout.txt" 2> "$artifacts/$name/stderr.txt" &
  pid=$!
  deadline=$((SECONDS + 30))
  while [ -z "$shown" ] && [ "$SECONDS" -lt "$deadline" ] && kill -0 "$pid" 2>/dev/null; do
    for w in $(xdotool search --name "Farwatch: Emberfall" 2>/dev/null); do
      geometry=$(xdotool getwindowgeometry "$w" 2>/dev/null | sed -n 's/.*Geometry: //p')
      [ -n "$geometry" ] && [ "$geometry" != "480x300" ] && shown=$w
    done
    sleep 0.1
  done
  [ -n "$shown" ] || fail "$name: the game window never appeared"
  kill -0 "$pid" 2>/dev/null || fail "$name: the game ended by itself"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

# expect_told_once <name> <reason>
expect_told_once() {
  local name=$1 reason=$2 out="$artifacts/$1/stdout.txt" err="$artifacts/$1/stderr.txt"
  [ "$(grep -c "run log" "$err")" -eq 1 ] || fail "$name: standard error does not mention the run log exactly once"
  grep -qF "Warning: the run log cannot be created at " "$err" || fail "$name: standard error lacks the warning"
  grep -qF "($reason): this run keeps no log." "$err" || fail "$name: standard error lacks the reason $reason"
  grep -qF "Starting new log at" "$out" && fail "$name: standard output claims a log was started"
  grep -qF "Engine version: " "$out" || fail "$name: standard output lacks the version line"
}

options='{"Options":{"Fullscreen":false,"ResolutionX":1280,"ResolutionY":720}}'

# 1. The log folder is a file.
export HOME="$artifacts/logs-is-a-file/home"
mkdir -p "$HOME/.local/share/Farwatch"
printf '%s\n' "$options" > "$HOME/.local/share/Farwatch/options.json"
echo "not a folder" > "$HOME/.local/share/Farwatch/logs"
start_and_stop logs-is-a-file
expect_told_once logs-is-a-file "Not a directory"
[ "$(cat "$HOME/.local/share/Farwatch/logs")" = "not a folder" ] || fail "logs-is-a-file: the file in the log's place changed"

# 2. HOME is a file, so no user folder can exist.
mkdir -p "$artifacts/home-is-a-file"
export HOME="$artifacts/home-is-a-file/home"
echo "not a folder" > "$HOME"
start_and_stop home-is-a-file
expect_told_once home-is-a-file "Not a directory"

[ "$failures" -eq 0 ] && echo "PASS: an unusable run log"
exit $((failures > 0))
