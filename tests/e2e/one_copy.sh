#!/usr/bin/env bash
# One copy of the game per user folder, with the real binary. While a first copy shows its title
# menu, a second one started on the same HOME says in one line (standard error and its run log)
# that the game is already running, exits non-zero, and leaves every file of the user folder as
# it was (its own run log apart). The first copy plays on and quits cleanly. A copy killed with
# SIGKILL leaves the folder free: the next start reaches the title menu, and its profile write
# removes the killed copy's temporary files of the profile, and nothing else.
# Usage: one_copy.sh <path to the farwatch binary>   (run from the build folder; it starts
# an X server of its own).
set -u
game=$1
build=$(pwd)
. "$(dirname "$0")/lib/game_under_x.sh"
e2e_folders one-copy
seed_options

# Starts a copy that is to run (run $1), waits for its window, its own run log and its title menu.
start_copy() {
  start_game_in "$build" "$1"
  wait_for_state MAIN_MENU 0 20
}

# Every file of the user folder but the run logs, with its size and modification time.
user_files() {
  find "$user" -path "$user/logs" -prune -o -type f -printf '%P %s %T@\n' | sort
}

# --- A first copy, and a second on the same folder ---------------------------------------------
start_copy 1
first=$pid
first_log=$log
[ -s "$user/saved/playerSave.json" ] || fail "the first copy wrote no profile at start"
before=$(user_files)
logs_before=$(ls "$user/logs/")

LD_PRELOAD="$preload" timeout 30 "$game" --windowed > "$artifacts/stdout-2.txt" 2> "$artifacts/stderr-2.txt"
status=$?
[ "$status" -ne 0 ] || fail "the second copy exited with 0"
[ "$status" -ne 124 ] || fail "the second copy did not stop within thirty seconds"
[ "$(wc -l < "$artifacts/stderr-2.txt")" -eq 1 ] || fail "the second copy did not say one line: $(cat "$artifacts/stderr-2.txt")"
said=$(cat "$artifacts/stderr-2.txt")
case "$said" in
  "Cannot start: the game is already running (process $first) on the user folder $user. "*) ;;
  *) fail "the second copy said: $said" ;;
esac
second_log=$(comm -13 <(echo "$logs_before") <(ls "$user/logs/"))
[ "$(echo "$second_log" | wc -w)" -eq 1 ] || fail "expected one new run log, found: $second_log"
grep -qxF "$said" "$user/logs/$second_log" || fail "the second copy's run log does not hold its line"
grep -q "^Entering state" "$user/logs/$second_log" && fail "the second copy entered a screen"
[ "$(user_files)" = "$before" ] || fail "the second copy changed files of the user folder"
cp "$user/logs/$second_log" "$artifacts/run-2.log"

# The first copy plays on: to the credits and back, then quit.
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
pid=$first
log=$first_log
mark=$(log_mark)
click_at 404 342 # Credits, the sixth title button
wait_for_state CREDITS "$mark"
mark=$(log_mark)
xdotool key --window "$wid" Escape
wait_for_state MAIN_MENU "$mark"
quit_from_title
cp "$log" "$artifacts/run-1.log"
if grep -E "Failed|Unable|Could not|Error|Warning" "$log"; then
  fail "error lines in the first copy's run log"
fi

# --- A killed copy leaves the folder free ------------------------------------------------------
start_copy 3
kill -9 "$pid"
wait "$pid" 2>/dev/null
# Its window goes with its connection to the display; the next copy's window is looked for after.
for _ in $(seq 1 50); do
  xdotool getwindowgeometry "$wid" > /dev/null 2>&1 || break
  sleep 0.1
done
# What a write cut short by the kill leaves: temporary files of the profile (written again at every
# start) and of the running-game save (written only with a voyage), beside a file of the player's.
# A killed writer's number may also belong to another program by now, or to a dead process not
# yet reaped by its parent (a zombie): neither writes the game's files.
killed=$pid
sleep 300 &
other_program=$!
( sleep 0 & echo $! > "$artifacts/zombie.pid"; exec sleep 300 ) &
zombie_parent=$!
for _ in $(seq 1 50); do
  [ -s "$artifacts/zombie.pid" ] && [ "$(awk '{print $3}' "/proc/$(cat "$artifacts/zombie.pid")/stat" 2>/dev/null)" = Z ] && break
  sleep 0.1
done
zombie=$(cat "$artifacts/zombie.pid")
[ "$(awk '{print $3}' "/proc/$zombie/stat" 2>/dev/null)" = Z ] || fail "no zombie process to test with"
for name in playerSave.json.tmp-$killed-0 playerSave.json.tmp-$killed-7 playerSave.json.tmp-$other_program-3 \
  playerSave.json.tmp-$zombie-4 sessionSave.json.tmp-$killed-1 playerSave.json.tmp-$killed-2.mine notes.txt; do
  echo "left" > "$user/saved/$name"
done
start_copy 4
quit_from_title
kill "$other_program" "$zombie_parent"
wait "$other_program" "$zombie_parent" 2>/dev/null
cp "$log" "$artifacts/run-4.log"
grep -q "already running" "$log" && fail "the copy after a killed one was refused"
left=$(LC_ALL=C ls "$user/saved" | grep -v '^playerSave.json$' | tr '\n' ' ')
[ "$left" = "notes.txt playerSave.json.tmp-$killed-2.mine sessionSave.json.tmp-$killed-1 " ] ||
  fail "after the profile was written again, the save folder holds: $left"
echo "ok: a second copy refused in one line with exit code $status, the first played on and quit," \
  "a start after a killed copy reached the title menu and cleared its profile temporaries; artefacts in $artifacts"
