# Shared by the end-to-end scripts (sourced, not a test of its own): the preload for sanitizer
# builds, waiting on the run log, real X input in the 640 x 360 logical screen, screenshots.
# The sourcing script sets `game` and `build`, then `user` (the game's user folder), `artifacts`
# and `fail` itself or through e2e_folders, and, once the game runs, `pid`, `wid` (its window) and
# `log` (its run log).

. "$(dirname "${BASH_SOURCE[0]}")/own_display.sh"

# The folders of one run, for a script that calls it first: its artifacts below the build folder
# ("test-artifacts/e2e-$1", emptied), a HOME of its own inside them with the game's user and save
# folders, audio on the null device, and the usual `fail` (stops the game, keeps its run log).
e2e_folders() {
  artifacts="$build/test-artifacts/e2e-$1"
  rm -rf "$artifacts"
  mkdir -p "$artifacts"
  export HOME="$artifacts/home"
  user="$HOME/.local/share/Farwatch"
  saved="$user/saved"
  mkdir -p "$saved"
  export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
  fail() {
    echo "FAIL: $*"
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    [ -n "${log:-}" ] && cp "$log" "$artifacts/" 2>/dev/null
    exit 1
  }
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

# The number of lines in the run log now: a later wait looks only at the lines written after it.
log_mark() {
  wc -l < "$log"
}
# Waits up to $3 seconds (ten when not given) for the game to enter state $1 after log mark $2
# (each screen change logs "Entering state <name>").
wait_for_state() {
  local deadline=$((SECONDS + ${3:-10}))
  while [ "$SECONDS" -lt "$deadline" ]; do
    tail -n +"$(($2 + 1))" "$log" | grep -qx "Entering state $1" && return 0
    kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for state $1"
    sleep 0.1
  done
  fail "the game did not enter state $1 within ${3:-10} seconds"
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
# The game's own screenshot key; the picture is kept as "$artifacts/$1.png".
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

# A seeded settings file: windowed 1280 x 720 (Xvfb offers one screen mode), known volumes,
# monofur. Each argument replaces one setting's line, given as it stands in the file, for
# example '"FoodCheat" : true'.
seed_options() {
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
  local setting
  for setting in "$@"; do
    sed -i "s/^\t\t${setting%% : *} : [^,]*/\t\t${setting}/" "$user/options.json"
  done
}

# Waits up to fifteen seconds for the game window, the 1280 x 720 one (the splash has the same
# title but is 480 x 300), sets `wid` and puts the window in the top left corner.
wait_for_window() {
  wid=""
  for _ in $(seq 1 150); do
    for w in $(xdotool search --name "Farwatch: Emberfall" 2>/dev/null); do
      if xdotool getwindowgeometry "$w" 2>/dev/null | grep -q "Geometry: 1280x720"; then
        wid=$w
      fi
    done
    [ -n "$wid" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended before its window appeared"
    sleep 0.1
  done
  [ -n "$wid" ] || fail "the game window never appeared"
  xdotool windowmove --sync "$wid" 0 0
}

# Starts the game in folder $1 (run $2: its output goes to "$artifacts/stdout-$2.txt"), waits for
# its window and for a run log that was not there before it started; sets `pid` and `log`.
start_game_in() {
  local logs_before
  logs_before=$(ls "$user/logs/" 2>/dev/null)
  (cd "$1" && LD_PRELOAD="$preload" exec "$game" --windowed) > "$artifacts/stdout-$2.txt" 2>&1 &
  pid=$!
  wait_for_window
  log=""
  for _ in $(seq 1 100); do
    log=$(ls -t "$user/logs/"starlog-*.log 2>/dev/null | head -1)
    [ -n "$log" ] && ! grep -qxF "$(basename "$log")" <<< "$logs_before" && break
    log=""
    sleep 0.1
  done
  [ -n "$log" ] || fail "run $2 wrote no run log of its own"
}

# Quit, the eighth title button (x 103 + 55 * 7): the game ends within ten seconds with exit
# code 0 and "Signing off..." as the last line of its run log.
quit_from_title() {
  click_at 514 342
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the game did not quit"
  wait "$pid"
  local status=$?
  [ "$status" -eq 0 ] || fail "exit code $status"
  [ "$(tail -n 1 "$log")" = "Signing off..." ] || fail "the last log line is not 'Signing off...'"
}
