#!/usr/bin/env bash
# Saves that fail, with the real game and real X input: the profile's file and then the running
# game's file are replaced by folders, so that every save of them fails. The player must be told
# once per file in the error popup (at start-up for the profile, on entering the map for the
# voyage), not again at the next failed save (the pause menu's Save), and again once a save has
# succeeded in between. What stands in the files' places is never touched, and a good save moved
# away stays as it was.
# Usage: save_failures.sh <path to the farwatch binary>   (run from the build folder; it starts
# an X server of its own).
set -u
game=$1
build=$(pwd)
. "$(dirname "$0")/lib/game_under_x.sh"
e2e_folders save-failures
seed_options '"FoodCheat" : true'

told() {
  grep -c "^Told the player: $1" "$log"
}
# Waits up to ten seconds for the player to have been told $2 times that $1.
wait_until_told() {
  local deadline=$((SECONDS + 10))
  while [ "$(told "$1")" -lt "$2" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "not told ($2 times) within ten seconds: $1"
    kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for: $1"
    sleep 0.1
  done
  [ "$(told "$1")" -eq "$2" ] || fail "told more than $2 times: $1"
}
# Waits up to ten seconds for one more failed write of the running game's save after mark $1.
wait_for_failed_save() {
  local deadline=$((SECONDS + 10))
  until tail -n +"$(($1 + 1))" "$log" | grep -q "^Unable to write $saved/sessionSave.json: "; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no failed save within ten seconds"
    sleep 0.1
  done
}
# Each screenshot is taken by the game after the input sent before it was handled: it keeps the
# next click from reaching the map (where it would fly the ship) before the popup is closed or
# the pause menu open.
shots=0
close_popup() {
  click_at 322 260 # the popup's Resume
  shots=$((shots + 1))
  screenshot "closed-$shots"
  sleep 0.3
}
pause_save() {
  xdotool key --window "$wid" Escape
  shots=$((shots + 1))
  screenshot "pause-$shots"
  click_at 320 157
}
profile_told="Your profile could not be saved:"
voyage_told="The voyage could not be saved:"

# The profile's place is taken by a folder with a file in it.
mkdir -p "$saved/playerSave.json"
echo "not the game's" > "$saved/playerSave.json/keep.txt"

start_game_in "$build" 1
wait_for_state MAIN_MENU 0

# 1. The start-up save of the profile fails: told at the title.
wait_until_told "$profile_told" 1
screenshot 01-told-at-the-title
close_popup

# 2. A new voyage; the running game's save is replaced by a folder before the map saves it.
mark=$(log_mark)
click_at 184 342
wait_for_state SETUP "$mark"
tap_at 610 169
mark=$(log_mark)
click_at 511 315
wait_for_state INTRO "$mark"
mkdir -p "$saved/sessionSave.json"
mark=$(log_mark)
xdotool key --window "$wid" Return
wait_for_state SECTOR "$mark"
wait_for_failed_save "$mark"
screenshot 02-recap-first
tap_at 94 311 # the recap's Resume: the notice waits for it
wait_until_told "$voyage_told" 1
screenshot 03-told-on-the-map
close_popup
[ "$(told "$profile_told")" -eq 1 ] || fail "the profile's failure was told again without a good save"

# 3. The pause menu's Save fails again: not told again.
mark=$(log_mark)
pause_save
wait_for_failed_save "$mark"
sleep 1
[ "$(told "$voyage_told")" -eq 1 ] || fail "told again without a good save in between"

# 4. The folder goes; the next Save succeeds.
rm -r "$saved/sessionSave.json"
pause_save
for _ in $(seq 1 100); do
  [ -f "$saved/sessionSave.json" ] && break
  sleep 0.1
done
[ -f "$saved/sessionSave.json" ] || fail "the save after the folder went was not written"
sleep 0.5
mv "$saved/sessionSave.json" "$artifacts/good-save.json"
cp "$artifacts/good-save.json" "$artifacts/good-save-copy.json"

# 5. A folder again: the failure is told again, now that a save succeeded in between.
mkdir -p "$saved/sessionSave.json"
mark=$(log_mark)
pause_save
wait_for_failed_save "$mark"
wait_until_told "$voyage_told" 2
screenshot 04-told-again
close_popup

# Title and quit.
xdotool key --window "$wid" Escape
mark=$(log_mark)
click_at 320 233
wait_for_state MAIN_MENU "$mark"
quit_from_title
cp "$log" "$artifacts/"
[ "$(cat "$saved/playerSave.json/keep.txt")" = "not the game's" ] || fail "the folder in the profile's place changed"
[ -d "$saved/sessionSave.json" ] && [ -z "$(ls -A "$saved/sessionSave.json")" ] ||
  fail "the folder in the save's place changed"
cmp -s "$artifacts/good-save.json" "$artifacts/good-save-copy.json" || fail "the good save changed"
[ "$(grep -c "^Told the player: " "$log")" -eq 3 ] || fail "not told exactly three times in all"
echo "ok: failed saves told once per file and again after a good save; artefacts in $artifacts"
