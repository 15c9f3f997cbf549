#!/usr/bin/env bash
# Plays a voyage with the real game and real X input, as a new player would: title -> New game ->
# random crew -> start -> the opening skipped -> the map (its recap closed) -> flown to the mission
# planet, found from the sector's tiles in the save written on entering the map -> deployment (one
# crew member dragged to a seat) -> a fixture mission whose questions are answered and which ends
# -> leave -> crew screen -> back -> flown to the sector's edge -> light jump -> the pause menu's
# Save -> title -> quit. Then the game starts again, Continue brings the voyage back, and a save
# made at once from the pause menu must hold the same sector, fog, missions, crew and ship.
# Waits for each screen change on its "Entering state" line and for each save on its file, always
# with a deadline. Keeps a screenshot of every screen.
# The game runs in a test asset folder: the built assets with one mission (a fixture file beside
# a fixture script), no random encounters and the two ship events.
# Usage: voyage_flow.sh <path to the farwatch binary>   (run from the build folder; it starts
# an X server of its own).
set -u
game=$1
build=$(pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/lib/game_under_x.sh"
e2e_folders voyage-flow
started=$SECONDS

# The test asset folder: everything built, but the missions of this voyage only.
run="$artifacts/run"
mkdir -p "$run/assets"
for entry in "$build/assets/"*; do
  [ "$(basename "$entry")" = missions ] || ln -s "$entry" "$run/assets/"
done
missions="$run/assets/missions"
mkdir -p "$missions/json" "$missions/lua" "$missions/random/json"
ln -s "$build/assets/missions/library" "$missions/library"
ln -s "$build/assets/missions/events" "$missions/events"
cp "$build/assets/missions/lua/"event_*.lua "$missions/lua/"
cp "$source_dir/tests/fixtures/missions/story_walk.json" "$missions/json/"
cp "$source_dir/tests/fixtures/missions/story_walk.lua" "$missions/lua/"

# A ship that stands still eats nothing ("FoodCheat"), so no hunger event can break into the
# voyage while the test waits for a screen; the mission's text runs at the fastest setting.
seed_options '"FoodCheat" : true' '"WordsPerSecond" : 10'

# Starts the game (run $1) in the test asset folder and waits for its window and run log.
start_game() {
  start_game_in "$run" "$1"
}

# Presses key $1 until the log shows the script's line $2 after log mark $3 (the answer is
# taken only once the question stands on the screen), for up to twenty seconds.
answer_with() {
  local deadline=$((SECONDS + 20))
  while [ "$SECONDS" -lt "$deadline" ]; do
    xdotool key --window "$wid" "$1"
    for _ in 1 2 3 4 5; do
      tail -n +"$(($3 + 1))" "$log" | grep -qxF -- "$2" && return 0
      sleep 0.1
    done
  done
  fail "the answer '$2' was not taken within twenty seconds"
}
# A drag with the button held, from logical point ($1, $2) to ($3, $4), in a few moves.
drag() {
  xdotool mousemove --sync $(( $1 * 2 )) $(( $2 * 2 )) mousedown 1
  local step
  for step in 1 2 3 4; do
    sleep 0.1
    xdotool mousemove --sync $(( ($1 + ($3 - $1) * step / 4) * 2 )) $(( ($2 + ($4 - $2) * step / 4) * 2 ))
  done
  sleep 0.2
  xdotool mouseup 1
}
# The modification time of a save file in nanoseconds, or 0 while there is none.
stamp() {
  date -r "$saved/$1" +%s%N 2>/dev/null || echo 0
}
# Waits up to $2 seconds for the running-game save and the fog file written after it to be
# newer than stamps $1 (the save's) and $3 (the fog file's), and readable.
wait_for_save() {
  local deadline=$((SECONDS + $2))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if [ "$(stamp sessionSave.json)" != "$1" ] && [ "$(stamp fow.save)" != "$3" ] &&
      python3 -c "import json,sys; json.load(open(sys.argv[1]))['Sector']" "$saved/sessionSave.json" 2>/dev/null; then
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for a save"
    sleep 0.1
  done
  fail "no running-game save within $2 seconds"
}
# Reads a value from the running-game save with a Python expression over `save`.
from_save() {
  python3 -c "import json,sys; save=json.load(open(sys.argv[1])); print($1)" "$saved/sessionSave.json"
}
check_log() {
  cp "$log" "$artifacts/run-$1.log"
  if grep -E "Failed|Unable|Could not|Error|Warning" "$log"; then
    fail "error lines in the run log of run $1"
  fi
}

# --- First run: a new voyage ---------------------------------------------------------------
start_game 1
wait_for_state MAIN_MENU 0
screenshot 01-title

# New game: the second title button (x 103 + 55, y 332).
mark=$(log_mark)
click_at 184 342
wait_for_state SETUP "$mark"
screenshot 02-setup
# Random crew (the dice button, right), then Deploy below the landing party.
tap_at 610 169
screenshot 03-setup-random-crew
mark=$(log_mark)
click_at 511 315
wait_for_state INTRO "$mark" || fail "the new-game screen did not start the voyage (no crew drawn?)"
screenshot 04-opening

# Enter skips the opening; the map saves the voyage on entry.
mark=$(log_mark)
xdotool key --window "$wid" Return
wait_for_state SECTOR "$mark"
wait_for_save 0 10 0
screenshot 05-map-recap
first_seed=$(from_save "save['Sector']['Seed']")
# The one mission planet of the sector, from its tiles.
planet=$(from_save "' '.join(str(v) for t in save['Sector']['Tiles'] if t['IsMission'] for v in t['GridPosition'])")
[ "$(echo "$planet" | wc -w)" -eq 2 ] || fail "expected one mission planet in the saved sector, found: $planet"
read -r col row <<< "$planet"
crew_at_start=$(from_save "len(save['Characters']['Alive'])")
[ "$crew_at_start" -gt 0 ] || fail "the voyage started without crew"
tap_at 94 311 # the recap's Resume
screenshot 06-map

# Fly to the planet: the middle of its cell (45-unit cells from (0, 25)). Arrival opens the
# deployment screen.
mark=$(log_mark)
click_at $(( col * 45 + 22 )) $(( 25 + row * 45 + 22 ))
wait_for_state DEPLOY "$mark" 90
screenshot 07-deploy-briefing
click_at 506 296 # Crew
screenshot 08-deploy-seats
# The first roster card onto the first role seat, the next one onto the second: the fixture's
# fall takes one of them, and a landing party that loses its last member ends its mission open.
drag 53 80 498 107
# The seated card glides into its seat; the next drag starts once it is there.
screenshot 09-deploy-one-seated
drag 105 80 566 106
screenshot 09-deploy-two-seated
mark=$(log_mark)
click_at 535 321 # Deploy
wait_for_state MISSION "$mark"
screenshot 10-mission

# The fixture's questions: Left, then Right when it asks again, then Leave; it ends.
answer_with 1 "You chose 1." "$mark"
answer_with 3 "Then 3." "$mark"
answer_with 1 "Press LEAVE to exit the terminal - Your game has been saved." "$mark"
screenshot 11-mission-ended
mark=$(log_mark)
click_at 604 338 # Leave
wait_for_state SECTOR "$mark"
screenshot 12-map-after-mission
[ "$(from_save "len(save['Characters'].get('Dead', []))")" -eq 1 ] ||
  fail "the mission's death is not in the save written after it"

# The crew screen and back.
mark=$(log_mark)
click_at 614 346
wait_for_state CREW_SCREEN "$mark"
click_at 53 80 # the first card: its details and mementos
screenshot 13-crew-screen
mark=$(log_mark)
click_at 90 303 # Leave
wait_for_state SECTOR "$mark"

# To the nearest cell outside the light-jump area (the first or last column, or the last row),
# then the light jump, pressed until it is offered; the new sector is saved on arrival. A planet
# on that border leaves the ship just inside the area, on the cell's near side, where a click on
# the cell would land on the ship itself: then the next cell along the border is the target.
target=$(python3 -c "
c, r = $col, $row
options = [(c, (0, r)), (13 - c, (13, r)), (6 - r, (c, 6))]
distance, (ec, er) = min(options)
if distance == 0:
    if ec in (0, 13):
        er = r - 1 if r > 0 else r + 1
    else:
        ec = c - 1 if c > 0 else c + 1
print(ec, er)")
read -r edge_col edge_row <<< "$target"
before_jump=$(stamp sessionSave.json)
before_jump_fog=$(stamp fow.save)
click_at $(( edge_col * 45 + 22 )) $(( 25 + edge_row * 45 + 22 ))
deadline=$((SECONDS + 90))
while [ "$(stamp sessionSave.json)" = "$before_jump" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "no light jump within ninety seconds"
  kill -0 "$pid" 2>/dev/null || fail "the game ended before the light jump"
  tap_at 340 16
  sleep 0.5
done
wait_for_save "$before_jump" 10 "$before_jump_fog"
[ "$(from_save "save['Sector']['Seed']")" != "$first_seed" ] || fail "the light jump kept the sector"
[ "$(from_save "save['Ship']['JumpCount']")" -eq 2 ] || fail "the light jump is not counted"
screenshot 14-light-jump-recap
tap_at 94 311

# The pause menu's Save.
xdotool key --window "$wid" Escape
screenshot 15-pause-menu
before_save=$(stamp sessionSave.json)
before_save_fog=$(stamp fow.save)
click_at 320 157
wait_for_save "$before_save" 10 "$before_save_fog"
cp "$saved/sessionSave.json" "$artifacts/paused-save.json"
cp "$saved/fow.save" "$artifacts/paused-fow.save"
screenshot 16-map-after-save

# Title (the pause menu's Main menu) and quit.
xdotool key --window "$wid" Escape
mark=$(log_mark)
click_at 320 233
wait_for_state MAIN_MENU "$mark"
screenshot 17-title-after-voyage
quit_from_title
check_log 1
states=$(sed -n 's/^Entering state //p' "$log" | tr '\n' ' ')
[ "$states" = "MAIN_MENU SETUP INTRO SECTOR DEPLOY MISSION SECTOR CREW_SCREEN SECTOR MAIN_MENU QUIT " ] ||
  fail "unexpected screen changes in run 1: $states"
cmp -s "$saved/sessionSave.json" "$artifacts/paused-save.json" || fail "the save changed after the pause menu's Save"

# --- Second run: Continue -------------------------------------------------------------------
start_game 2
wait_for_state MAIN_MENU 0
screenshot 18-title-with-continue
mark=$(log_mark)
click_at 129 342 # Continue
wait_for_state SECTOR "$mark"
screenshot 19-continued-recap
tap_at 94 311
xdotool key --window "$wid" Escape
before_save=$(stamp sessionSave.json)
before_save_fog=$(stamp fow.save)
click_at 320 157
wait_for_save "$before_save" 10 "$before_save_fog"
screenshot 20-continued-map
cp "$saved/sessionSave.json" "$artifacts/continued-save.json"
cp "$saved/fow.save" "$artifacts/continued-fow.save"
cmp -s "$artifacts/paused-fow.save" "$artifacts/continued-fow.save" || fail "the fog after Continue is not the saved fog"
python3 - "$artifacts/paused-save.json" "$artifacts/continued-save.json" <<'PY' || fail "the voyage after Continue differs from the saved one"
import json, sys
before, after = (json.load(open(path)) for path in sys.argv[1:3])
def crew(save):
    # A member read from a save keeps the picture it embeds, not the name of its file.
    section = save["Characters"]
    for members in section.values():
        for member in members:
            member.pop("sprites", None)
    return section
problems = []
for name in ("Sector", "Missions"):
    if before[name] != after[name]:
        problems.append(name)
if crew(before) != crew(after):
    problems.append("Characters")
ship_before, ship_after = dict(before["Ship"]), dict(after["Ship"])
# The voyage's clock runs on while the map shows between Continue and the save.
if abs(ship_before.pop("JumpDays") - ship_after.pop("JumpDays")) > 0.2 or ship_before != ship_after:
    problems.append("Ship")
if problems:
    print("differs:", ", ".join(problems))
    sys.exit(1)
PY
xdotool key --window "$wid" Escape
mark=$(log_mark)
click_at 320 233
wait_for_state MAIN_MENU "$mark"
quit_from_title
check_log 2
states=$(sed -n 's/^Entering state //p' "$log" | tr '\n' ' ')
[ "$states" = "MAIN_MENU SECTOR MAIN_MENU QUIT " ] || fail "unexpected screen changes in run 2: $states"
echo "ok: new game, opening, map, planet ($col, $row), deployment, mission, crew screen, light jump," \
  "pause save, quit, Continue with the same voyage in $((SECONDS - started)) s; artefacts in $artifacts"
