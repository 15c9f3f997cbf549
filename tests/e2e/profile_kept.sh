#!/usr/bin/env bash
# A stored profile with one value past the int range and one entry of the wrong type, read by the
# real game at start-up: what can be read is kept (the deeds unlocked, the planets, the other
# figures), the bad value is clamped and the bad entry dropped, the player is told once in the
# error popup, and the file as it was is kept beside the new one. The next start tells nothing.
# Usage: profile_kept.sh <path to the farwatch binary>   (run from the build folder; it starts
# an X server of its own).
set -u
game=$1
build=$(pwd)
. "$(dirname "$0")/lib/game_under_x.sh"
e2e_folders profile-kept
seed_options

stored='{"TotalFoodUsed":99999999999,"TotalFuelUsed":"lots","TotalJumpsMade":7,"TotalVisitedPlanets":["Drake 77","Kerrin"],"unlockedAchievements":["space_jumper"]}'
printf '%s\n' "$stored" > "$saved/playerSave.json"

start_game() {
  start_game_in "$build" "$1"
  wait_for_state MAIN_MENU 0
}
told="Told the player: Part of your profile was set aside:"

start_game 1
deadline=$((SECONDS + 10))
until grep -qx "$told" "$log"; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the player was not told within ten seconds"
  sleep 0.1
done
screenshot 01-told
click_at 322 260 # the popup's Resume
sleep 0.5
quit_from_title
[ "$(grep -cx "$told" "$log")" -eq 1 ] || fail "not told exactly once"
cp "$log" "$artifacts/run-1.log"

aside=$(ls "$saved"/playerSave.json.bad-* 2>/dev/null)
[ "$(echo "$aside" | wc -w)" -eq 1 ] || fail "expected the stored profile kept aside once, found: $aside"
[ "$(cat "$aside")" = "$stored" ] || fail "the profile kept aside is not the file as it was"
python3 - "$saved/playerSave.json" <<'PY' || fail "the profile written back lost what could be read"
import json, sys
profile = json.load(open(sys.argv[1]))
expected = {"TotalFoodUsed": 2147483647, "TotalFuelUsed": 0, "TotalJumpsMade": 7,
            "TotalVisitedPlanets": ["Drake 77", "Kerrin"], "unlockedAchievements": ["space_jumper"]}
wrong = {key: profile.get(key) for key, value in expected.items() if profile.get(key) != value}
if wrong:
    print("differs:", wrong)
    sys.exit(1)
PY

start_game 2
sleep 2
quit_from_title
grep -q "^Told the player: " "$log" && fail "the second start told the player something"
echo "ok: a profile with a bad value and a bad entry kept what could be read and told once; artefacts in $artifacts"
