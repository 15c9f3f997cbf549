#!/usr/bin/env bash
# Drives the real game with real X input: title menu -> settings (a slider moved, saved to
# options.json) -> back -> credits -> back -> crew creator (its picker, New, Escape, leave) ->
# quit. Waits for each screen change on its "Entering state" line in the run log, with a deadline.
# Checks the exit code, the run log (expected lines, the screen changes in order, no error line)
# and the settings file, and keeps a screenshot of every screen.
# Usage: title_options_credits.sh <path to the farwatch binary>   (run from the build
# folder; it starts an X server of its own).
set -u
game=$1
build=$(pwd)

music_volume() {
  sed -n 's/.*"MusicVol" : \([0-9]*\).*/\1/p' "$user/options.json"
}

. "$(dirname "$0")/lib/game_under_x.sh"
e2e_folders title-options-credits
seed_options

start_game_in "$build" 1

# Fails when the game changed state after log mark $1.
expect_no_state_change() {
  if tail -n +"$(($1 + 1))" "$log" | grep "^Entering state "; then
    fail "$2"
  fi
}

# Waits up to five seconds for the music volume in the settings file to differ from $1.
wait_music_volume_change() {
  for _ in $(seq 1 50); do
    [ "$(music_volume)" != "$1" ] && return 0
    sleep 0.1
  done
  return 1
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
quit_from_title

cp "$log" "$artifacts/run.log"
grep -q "^Setting resolution to 1280x720 (windowed)$" "$log" || fail "no windowed resolution line"
states=$(sed -n 's/^Entering state //p' "$log" | tr '\n' ' ')
[ "$states" = "MAIN_MENU OPTIONS MAIN_MENU CREDITS MAIN_MENU CREW_CREATOR MAIN_MENU QUIT " ] ||
  fail "unexpected screen changes: $states"
[ "$(grep -c '^Saving screenshot to ' "$log")" -eq 9 ] || fail "expected nine screenshot lines"
if grep -E "Failed|Unable|Could not|Error|Warning" "$log"; then
  fail "error lines in the run log"
fi
head -n 1 "$artifacts/stdout-1.txt" | grep -q "^Engine version: " || fail "stdout does not start with the version"
echo "ok: title, settings (MusicVol $before -> $after, tapped -> $tapped), credits, crew creator and quit; artefacts in $artifacts"
