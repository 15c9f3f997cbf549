#!/usr/bin/env bash
# Continue with saves damaged by meaning, with the real game and real X input. A voyage is
# started and saved on the map; then, one at a time, its save is damaged (a section missing or
# emptied, no living crew, a ship or map marker far outside any sector) and Continue pressed.
# Each must be refused with the load popup, the title kept, and the file set aside as it was
# ("sessionSave.json.bad-<seconds>"), so that no crippled voyage is written back over it. In a
# sanitizer build, a point far off the map would stop the game if it reached a conversion to
# whole pixels.
# Usage: damaged_saves.sh <path to the farwatch binary>   (run from the build folder; it starts
# an X server of its own).
set -u
game=$1
build=$(pwd)
. "$(dirname "$0")/lib/game_under_x.sh"
e2e_folders damaged-saves
seed_options '"FoodCheat" : true'

start_game() {
  start_game_in "$build" "$1"
  wait_for_state MAIN_MENU 0
}

# A voyage on the map, saved on entry; then back to the title and quit.
start_game voyage
mark=$(log_mark)
click_at 184 342
wait_for_state SETUP "$mark"
tap_at 610 169
mark=$(log_mark)
click_at 511 315
wait_for_state INTRO "$mark"
mark=$(log_mark)
xdotool key --window "$wid" Return
wait_for_state SECTOR "$mark"
for _ in $(seq 1 100); do
  [ -f "$saved/sessionSave.json" ] && [ -f "$saved/fow.save" ] && break
  sleep 0.1
done
[ -f "$saved/sessionSave.json" ] || fail "the map did not save the voyage"
sleep 1
tap_at 94 311
xdotool key --window "$wid" Escape
mark=$(log_mark)
click_at 320 233
wait_for_state MAIN_MENU "$mark"
quit_from_title
cp "$saved/sessionSave.json" "$artifacts/good.json"

# damage <name> <python statement over `save`>
damage() {
  python3 - "$artifacts/good.json" "$saved/sessionSave.json" "$2" <<'PY' || fail "$1: could not write the damaged save"
import json, sys
save = json.load(open(sys.argv[1]))
exec(sys.argv[3])
open(sys.argv[2], "w").write(json.dumps(save, separators=(",", ":")) + "\n")
PY
  cp "$saved/sessionSave.json" "$artifacts/$1.json"
}

cases=(
  "no-missions|del save['Missions']"
  "empty-missions|save['Missions'] = {}"
  "empty-sector|save['Sector'] = {}"
  "no-crew|save['Characters'] = {'Dead': save['Characters'].get('Alive', [])}"
  "ship-at-1e30|save['Ship']['Position'] = [1e30, 1e30]"
  "marker-at-1e38|save['Ship']['MissionMarkers'] = [{'Name': 'Far', 'Position': [1e38, -1e38]}]"
)
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  rm -f "$saved"/sessionSave.json.bad-*
  damage "$name" "${entry#*|}"
  start_game "$name"
  mark=$(log_mark)
  click_at 129 342 # Continue
  deadline=$((SECONDS + 15))
  until tail -n +"$((mark + 1))" "$log" | grep -q "^Moved the damaged file $saved/sessionSave.json aside"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$name: the save was not set aside within fifteen seconds"
    kill -0 "$pid" 2>/dev/null || fail "$name: the game ended on Continue"
    sleep 0.1
  done
  sleep 0.5
  screenshot "$name"
  tail -n +"$((mark + 1))" "$log" | grep -qx "Entering state SECTOR" && fail "$name: the damaged voyage was entered"
  [ -e "$saved/sessionSave.json" ] && fail "$name: the damaged save is still offered"
  aside=$(ls "$saved"/sessionSave.json.bad-* 2>/dev/null)
  [ "$(echo "$aside" | wc -w)" -eq 1 ] || fail "$name: expected one file set aside, found: $aside"
  cmp -s "$aside" "$artifacts/$name.json" || fail "$name: the file set aside is not the save as it was"
  click_at 322 260 # the popup's Resume
  sleep 0.3
  quit_from_title
  cp "$log" "$artifacts/run-$name.log"
done
echo "ok: ${#cases[@]} damaged saves refused at Continue and set aside; artefacts in $artifacts"
