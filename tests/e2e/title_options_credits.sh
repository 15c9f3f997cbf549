#!/usr/bin/env bash
# Drives the real game with real X input: title menu -> settings (a slider moved, saved to
# options.json) -> back -> credits -> back -> crew creator (its picker, New, Escape, leave) ->
# quit. Waits for each screen change on its "Entering state" line in the run log, with a deadline.
# Checks the exit code, the run log (expected lines, the screen changes in order, no error line)
# and the settings file, and keeps a screenshot of every screen.
# Usage: title_options_credits.sh <path to the farwatch binary>   (run from the build folder,
# under an X display: the test script runs it under Xvfb).
set -u
game=$1
build=$(pwd)
artifacts="$build/test-artifacts/e2e-title-options-credits"
rm -rf "$artifacts"
mkdir -p "$artifacts"
export HOME="$artifacts/home"
user="$HOME/.local/share/Farwatch"
mkdir -p "$user"
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}

fail() {
  echo "FAIL: $*"
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

# A seeded settings file: windowed 1280 x 720 (Xvfb offers one screen mode), known volumes.
cat > "$user/options.json" <<'JSON'
{
	"Options" :
	{
		"ConsoleVisibility" : false,
		"FXVol" : 25,
		"FastForwardText" : false,
		"FontName" : "monofur",
		"FoodCheat" : false,
		"Fullscreen" : false,
		"MissionPrint" : true,
		"MusicVol" : 10,
		"PauseText" : false,
		"PlanetCheat" : false,
		"ResolutionX" : 1280,
		"ResolutionY" : 720,
		"SpriteCursor" : true,
		"TextMode" : 0,
		"WordsPerSecond" : 6
	}
}
JSON

music_volume() {
  sed -n 's/.*"MusicVol" : \([0-9]*\).*/\1/p' "$user/options.json"
}

# In a sanitizer build, keep Mesa's software renderer loaded to the end: it is unloaded before the
# leak check otherwise, and its own small leaks then cannot be told apart from ours.
# g++ links the sanitizer runtime as a shared library, which must come first in the preload list;
# clang links it into the program itself.
preload=""
asan=$(ldd "$game" | awk '/libasan/ {print $3}')
driver=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
if [ -e "$driver" ]; then
  if [ -n "$asan" ]; then
    preload="$asan:$driver"
  elif grep -q __asan_init "$game"; then
    preload="$driver"
  fi
fi

LD_PRELOAD="$preload" "$game" --windowed > "$artifacts/stdout.txt" 2>&1 &
pid=$!

# The game window is the 1280 x 720 one (the splash has the same title but is 480 x 300).
wid=""
for _ in $(seq 1 100); do
  for w in $(xdotool search --name "Farwatch: Emberfall" 2>/dev/null); do
    if xdotool getwindowgeometry "$w" 2>/dev/null | grep -q "Geometry: 1280x720"; then
      wid=$w
    fi
  done
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || fail "the game window never appeared"
xdotool windowmove --sync "$wid" 0 0

# The run log, once the game has opened it.
log=""
for _ in $(seq 1 100); do
  log=$(ls "$user/logs/"starlog-*.log 2>/dev/null | head -1)
  [ -n "$log" ] && break
  sleep 0.1
done
[ -n "$log" ] || fail "the game wrote no run log"
# The number of lines in the run log now: a later wait looks only at the lines written after it.
log_mark() {
  wc -l < "$log"
}
# Waits up to ten seconds for the game to enter state $1 after log mark $2 (each screen change
# logs "Entering state <name>").
wait_for_state() {
  local deadline=$((SECONDS + 10))
  while [ "$SECONDS" -lt "$deadline" ]; do
    tail -n +"$(($2 + 1))" "$log" | grep -qx "Entering state $1" && return 0
    kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for state $1"
    sleep 0.1
  done
  fail "the game did not enter state $1 within ten seconds"
}
# Fails when the game changed state after log mark $1.
expect_no_state_change() {
  if tail -n +"$(($1 + 1))" "$log" | grep "^Entering state "; then
    fail "$2"
  fi
}

# Logical point (x, y) of the 640 x 360 screen -> window pixels (scale 2 at 1280 x 720).
# A held click: the button stays down for a moment, as a slow player's does.
click_at() {
  xdotool mousemove --sync $(( $1 * 2 )) $(( $2 * 2 ))
  sleep 0.2
  xdotool mousedown 1
  sleep 0.3
  xdotool mouseup 1
}
# An instant press-and-release (as a touchpad tap): the pointer arrives and both button events
# follow at once, all in the same frame.
tap_at() {
  xdotool mousemove --sync $(( $1 * 2 )) $(( $2 * 2 )) click 1
}
# Waits up to five seconds for the music volume in the settings file to differ from $1.
wait_music_volume_change() {
  for _ in $(seq 1 50); do
    [ "$(music_volume)" != "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
screenshot() {
  local before
  before=$(ls "$user/screenshots" 2>/dev/null | wc -l)
  xdotool key --window "$wid" F5
  local taken=""
  for _ in $(seq 1 50); do
    [ "$(ls "$user/screenshots" 2>/dev/null | wc -l)" -gt "$before" ] && taken=yes && break
    sleep 0.1
  done
  [ -n "$taken" ] || fail "no screenshot for $1 within five seconds"
  local newest
  newest=$(ls -t "$user/screenshots" | head -1)
  cp "$user/screenshots/$newest" "$artifacts/$1.png"
}

wait_for_state MAIN_MENU 0
screenshot title

# Options: the fourth title button (x 103 + 55 * 3, y 332).
mark=$(log_mark)
click_at 294 342
wait_for_state OPTIONS "$mark"
screenshot settings
before=$(music_volume)
[ "$before" = "10" ] || fail "seeded music volume not read back: $before"
# The music track starts at (320, 188) and is 70 units wide: a held press at 90 % of it...
click_at 383 190
wait_music_volume_change "$before"
after=$(music_volume)
[ -n "$after" ] && [ "$after" != "$before" ] || fail "the music slider did not change MusicVol ($before -> $after)"
screenshot settings-after-slider
# ...and an instant tap at 30 % of it also counts.
tap_at 341 190
wait_music_volume_change "$after" || fail "an instant tap on the music slider did nothing (MusicVol stays $after)"
tapped=$(music_volume)

# Leave (bottom left, tapped) goes back to the title menu.
mark=$(log_mark)
tap_at 48 323
wait_for_state MAIN_MENU "$mark"
screenshot title-again

# Credits: the sixth title button (x 103 + 55 * 5), tapped.
mark=$(log_mark)
tap_at 404 342
wait_for_state CREDITS "$mark"
screenshot credits
mark=$(log_mark)
xdotool key --window "$wid" Escape
wait_for_state MAIN_MENU "$mark"
screenshot title-after-credits

# Characters: the third title button (x 103 + 55 * 2). The picker opens over the crew creator.
mark=$(log_mark)
click_at 239 342
wait_for_state CREW_CREATOR "$mark"
screenshot crew-creator-picker
# New (435, 152) closes the picker and shows a fresh character in the editor. The game handles
# input in the order it arrives, so the keys below reach the editor.
mark=$(log_mark)
click_at 462 164
# Escape opens no pause menu here, and leaves the crew creator in place: the next screenshot
# still shows the editor.
xdotool key --window "$wid" Escape
screenshot crew-creator-editor
expect_no_state_change "$mark" "New or Escape left the crew creator"
# The editor's leave button (24, 312) goes back to the title menu.
click_at 49 324
wait_for_state MAIN_MENU "$mark"
screenshot title-after-crew-creator

# Quit: the eighth title button (x 103 + 55 * 7).
click_at 514 342
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the game did not quit"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit code $status"

cp "$log" "$artifacts/run.log"
[ "$(tail -n 1 "$log")" = "Signing off..." ] || fail "the last log line is not 'Signing off...'"
grep -q "^Setting resolution to 1280x720 (windowed)$" "$log" || fail "no windowed resolution line"
states=$(sed -n 's/^Entering state //p' "$log" | tr '\n' ' ')
[ "$states" = "MAIN_MENU OPTIONS MAIN_MENU CREDITS MAIN_MENU CREW_CREATOR MAIN_MENU QUIT " ] ||
  fail "unexpected screen changes: $states"
[ "$(grep -c '^Saving screenshot to ' "$log")" -eq 9 ] || fail "expected nine screenshot lines"
if grep -E "Failed|Unable|Could not|Error|Warning" "$log"; then
  fail "error lines in the run log"
fi
head -n 1 "$artifacts/stdout.txt" | grep -q "^Engine version: " || fail "stdout does not start with the version"
echo "ok: title, settings (MusicVol $before -> $after, tapped -> $tapped), credits, crew creator and quit; artefacts in $artifacts"
