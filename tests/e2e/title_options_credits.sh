#!/usr/bin/env bash
# Drives the real game with real X input: title menu -> settings (a slider moved, saved to
# options.json) -> back -> credits -> back -> crew creator (its picker, New, Escape, leave) ->
# quit. Checks the exit code, the run log (expected
# lines, no error line) and the settings file, and keeps a screenshot of every screen.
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

# Logical point (x, y) of the 640 x 360 screen -> window pixels (scale 2 at 1280 x 720).
# A held click: the button stays down for a moment, as a slow player's does.
click_at() {
  xdotool mousemove --sync $(( $1 * 2 )) $(( $2 * 2 ))
  sleep 0.2
  xdotool mousedown 1
  sleep 0.3
  xdotool mouseup 1
}
# An instant press-and-release (as a touchpad tap): both events arrive in the same frame.
tap_at() {
  xdotool mousemove --sync $(( $1 * 2 )) $(( $2 * 2 ))
  sleep 0.2
  xdotool click 1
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
  for _ in $(seq 1 50); do
    [ "$(ls "$user/screenshots" 2>/dev/null | wc -l)" -gt "$before" ] && break
    sleep 0.1
  done
  local newest
  newest=$(ls -t "$user/screenshots" | head -1)
  [ -n "$newest" ] || fail "no screenshot for $1"
  cp "$user/screenshots/$newest" "$artifacts/$1.png"
}

sleep 1.5
screenshot title

# Options: the fourth title button (x 103 + 55 * 3, y 332).
click_at 294 342
sleep 1.5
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
tap_at 48 323
sleep 1.5
screenshot title-again

# Credits: the sixth title button (x 103 + 55 * 5).
click_at 404 342
sleep 3
screenshot credits
xdotool key --window "$wid" Escape
sleep 1.5
screenshot title-after-credits

# Characters: the third title button (x 103 + 55 * 2). The picker opens over the crew creator.
click_at 239 342
sleep 1.5
screenshot crew-creator-picker
# New (435, 152) closes the picker and shows a fresh character in the editor.
click_at 462 164
sleep 1
# Escape opens no pause menu here: the next screenshot still shows the editor.
xdotool key --window "$wid" Escape
sleep 0.5
screenshot crew-creator-editor
# The editor's leave button (24, 312) goes back to the title menu.
click_at 49 324
sleep 1.5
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

log=$(ls "$user/logs/"starlog-*.log | head -1)
cp "$log" "$artifacts/run.log"
[ "$(tail -n 1 "$log")" = "Signing off..." ] || fail "the last log line is not 'Signing off...'"
grep -q "^Setting resolution to 1280x720 (windowed)$" "$log" || fail "no windowed resolution line"
[ "$(grep -c '^Saving screenshot to ' "$log")" -eq 9 ] || fail "expected nine screenshot lines"
if grep -E "Failed|Unable|Could not|Error|Warning" "$log"; then
  fail "error lines in the run log"
fi
head -n 1 "$artifacts/stdout.txt" | grep -q "^Engine version: " || fail "stdout does not start with the version"
echo "ok: title, settings (MusicVol $before -> $after, tapped -> $tapped), credits, crew creator and quit; artefacts in $artifacts"
