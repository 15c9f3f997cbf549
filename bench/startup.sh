#!/usr/bin/env bash
# Start-up benchmark: time from exec to a visible 1280 x 720 window, and the peak memory (VmHWM)
# 1.5 s later; the median of several runs of each of:
#   - a bare SFML window with one text (bench_bare_window): the least any SFML program does;
#   - the game with a sound device (OpenAL's null output, which opens and plays in real time);
#   - the game without one (an output driver that does not exist, as on a machine without a
#     sound card).
# Then the game's time as a multiple of the bare window's, and its memory above it.
# Run from the build folder under an X display, e.g.:
#   cd build && xvfb-run -a -s "-screen 0 1280x720x24" ../bench/startup.sh ./farwatch 5
set -u
game=${1:-./farwatch}
runs=${2:-5}
bare=${BARE_WINDOW:-./bench/bench_bare_window}
font=assets/fonts/monofur.ttf
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# measure <label> <window title> <ALSOFT_DRIVERS value> <command...>: sets median_ms, median_mb.
measure() {
  local label=$1 title=$2 driver=$3
  shift 3
  local times=() peaks=()
  for run in $(seq 1 "$runs"); do
    export HOME="$work/$label-$run"
    mkdir -p "$HOME/.local/share/Farwatch"
    printf '{"Options":{"Fullscreen":false,"ResolutionX":1280,"ResolutionY":720}}\n' \
      > "$HOME/.local/share/Farwatch/options.json"
    start=$(date +%s%N)
    ALSOFT_DRIVERS=$driver "$@" > /dev/null 2>&1 &
    pid=$!
    shown=""
    while [ -z "$shown" ]; do
      for w in $(xdotool search --onlyvisible --name "$title" 2>/dev/null); do
        xdotool getwindowgeometry "$w" 2>/dev/null | grep -q "Geometry: 1280x720" && shown=$w
      done
      kill -0 "$pid" 2>/dev/null || { echo "$label: exited before its window showed"; exit 1; }
    done
    end=$(date +%s%N)
    sleep 1.5 # the first screen runs for a while, so the peak includes drawing it
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null
    times+=($(( (end - start) / 1000000 )))
    peaks+=($(( peak / 1024 )))
    echo "$label, run $run: ${times[-1]} ms to its window, peak ${peaks[-1]} MB"
  done
  median_ms=$(median "${times[@]}")
  median_mb=$(median "${peaks[@]}")
  echo "$label: median $median_ms ms to its window, peak memory $median_mb MB ($runs runs)"
}

measure "bare SFML window" "Bare SFML window" null "$bare" "$font"
bare_ms=$median_ms bare_mb=$median_mb
measure "game with a sound device" "Farwatch: Emberfall" null "$game" --windowed
game_ms=$median_ms game_mb=$median_mb
measure "game without a sound device" "Farwatch: Emberfall" no-such-driver "$game" --windowed

awk -v g="$game_ms" -v b="$bare_ms" -v gm="$game_mb" -v bm="$bare_mb" 'BEGIN {
  printf "game against the bare window: %.2fx the time (%d ms / %d ms), %+d MB of memory (%d MB / %d MB)\n",
         g / b, g, b, gm - bm, gm, bm }'
