#!/usr/bin/env bash
# Starts the real game where it cannot run: without its asset folder, with an incomplete one,
# without a reachable display, and without a sound device. Each refusal must be a clean exit with
# a non-zero code and one clear message on standard error and in the run log, before any window;
# the game without a sound device must start and stay quiet.
# Usage: startup_checks.sh <path to the farwatch binary>   (run from the build folder; it starts an X server of its own).
set -u
game=$(realpath "$1")
build=$(pwd)
artifacts="$build/test-artifacts/e2e-startup-checks"
rm -rf "$artifacts"
mkdir -p "$artifacts"
failures=0
. "$(dirname "$0")/lib/own_display.sh"

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# run <name> <working folder> <env args...>: runs the game with a fresh HOME, at most 30 s.
run() {
  local name=$1 folder=$2
  shift 2
  export HOME="$artifacts/$name/home"
  mkdir -p "$HOME"
  (cd "$folder" && env "$@" timeout 30 "$game" --windowed > "$artifacts/$name/stdout.txt" 2> "$artifacts/$name/stderr.txt")
  code=$?
  log=$(cat "$HOME"/.local/share/Farwatch/logs/* 2>/dev/null)
}

expect_refusal() {
  local name=$1 message=$2
  [ "$code" -ne 0 ] || fail "$name: exit code 0"
  [ "$code" -lt 124 ] || fail "$name: exit code $code (timeout, abort or crash)"
  grep -qF -- "$message" "$artifacts/$name/stderr.txt" || fail "$name: standard error lacks: $message"
  grep -qF -- "$message" <<< "$log" || fail "$name: the run log lacks: $message"
  [ "$(wc -l < "$artifacts/$name/stderr.txt")" -le 2 ] || fail "$name: more than one message on standard error"
  grep -q "Failed to load" <<< "$log" && fail "$name: the game went on loading"
}

# 1. Started from a folder without assets.
empty="$artifacts/no-assets/cwd"
mkdir -p "$empty"
run no-assets "$empty"
expect_refusal no-assets "Cannot start: there is no asset folder at $empty/assets/."
expect_refusal no-assets "./scripts/play.sh"

# 2. An asset folder that lacks the splash picture.
partial="$artifacts/partial-assets/cwd"
mkdir -p "$partial/assets"
ln -s "$build/assets/fonts" "$partial/assets/fonts"
run partial-assets "$partial"
expect_refusal partial-assets "Cannot start: the asset folder $partial/assets/ has no splashScreen/splash_new.png"

# 3. No display: unset, and one that does not exist.
run no-display "$build" -u DISPLAY
expect_refusal no-display "Cannot start: no display could be reached at (DISPLAY is not set)."
run wrong-display "$build" DISPLAY=:97
expect_refusal wrong-display "Cannot start: no display could be reached at \":97\"."

# 4. No sound device: the game starts, logs one line, stays quiet on standard error.
export HOME="$artifacts/no-sound/home"
mkdir -p "$HOME/.local/share/Farwatch"
printf '{"Options":{"Fullscreen":false,"ResolutionX":1280,"ResolutionY":720}}\n' \
  > "$HOME/.local/share/Farwatch/options.json"
ALSOFT_DRIVERS=no-such-driver "$game" --windowed > "$artifacts/no-sound/stdout.txt" 2> "$artifacts/no-sound/stderr.txt" &
pid=$!
shown=""
for _ in $(seq 1 300); do
  for w in $(xdotool search --name "Farwatch: Emberfall" 2>/dev/null); do
    xdotool getwindowgeometry "$w" 2>/dev/null | grep -q "Geometry: 1280x720" && shown=$w
  done
  [ -n "$shown" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$shown" ] || fail "no-sound: the game window never appeared"
sleep 3 # the title menu runs: music would be due now
kill -0 "$pid" 2>/dev/null || fail "no-sound: the game ended by itself"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
log=$(cat "$HOME"/.local/share/Farwatch/logs/* 2>/dev/null)
[ "$(grep -cF "No sound device could be opened: the game runs without sound." <<< "$log")" -eq 1 ] ||
  fail "no-sound: the run log does not have the one line about the missing device"
err_bytes=$(wc -c < "$artifacts/no-sound/stderr.txt")
[ "$err_bytes" -lt 2048 ] || fail "no-sound: $err_bytes bytes on standard error"
grep -qi "openal\|audio device" "$artifacts/no-sound/stderr.txt" && fail "no-sound: the audio library complained"

[ "$failures" -eq 0 ] && echo "PASS: start-up checks"
exit $((failures > 0))
