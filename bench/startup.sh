#!/usr/bin/env bash
# Start-up benchmark: time from exec to the game's 1280 x 720 window being shown with the title
# menu, and the peak memory (VmHWM) at that point; the median of several runs, measured twice:
# with a sound device (OpenAL's null output, which opens and plays in real time) and without one
# (an output driver that does not exist, as on a machine without a sound card).
# Run from the build folder under an X display, e.g.:
#   cd build && xvfb-run -a -s "-screen 0 1280x720x24" ../bench/startup.sh ./farwatch 7
set -u
game=${1:-./farwatch}
runs=${2:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# measure <label> <ALSOFT_DRIVERS value>
measure() {
  local label=$1 driver=$2
  local times=() peaks=()
  for run in $(seq 1 "$runs"); do
    export HOME="$work/$label-$run"
    mkdir -p "$HOME/.local/share/Farwatch"
    printf '{"Options":{"Fullscreen":false,"ResolutionX":1280,"ResolutionY":720}}\n' \
      > "$HOME/.local/share/Farwatch/options.json"
    start=$(date +%s%N)
    ALSOFT_DRIVERS=$driver "$game" --windowed > /dev/null 2>&1 &
    pid=$!
    shown=""
    while [ -z "$shown" ]; do
      for w in $(xdotool search --onlyvisible --name "Farwatch: Emberfall" 2>/dev/null); do
        xdotool getwindowgeometry "$w" 2>/dev/null | grep -q "Geometry: 1280x720" && shown=$w
      done
      kill -0 "$pid" 2>/dev/null || { echo "$label: the game exited early"; exit 1; }
    done
    end=$(date +%s%N)
    sleep 0.5 # a few frames of the title menu, so the peak includes drawing it
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null
    times+=($(( (end - start) / 1000000 )))
    peaks+=($(( peak / 1024 )))
    echo "$label, run $run: ${times[-1]} ms to the title window, peak ${peaks[-1]} MB"
  done
  echo "$label: median $(median "${times[@]}") ms to the title window, peak memory $(median "${peaks[@]}") MB ($runs runs)"
}

measure "with a sound device" null
measure "without a sound device" no-such-driver
