#!/usr/bin/env bash
# The mission-script check passes a sound script and refuses each kind of fault it exists for,
# one script per fault, in a small tree of its own beside a copy of the real library.
set -u
here=$(cd "$(dirname "$0")" && pwd)
check=$here/mission-scripts.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/assets/missions/library" "$work/assets/missions/lua"
cp "$here/../../assets/missions/library/library.lua" "$work/assets/missions/library/"
failures=0

# expect <pass|fail> <what> <script body line>
expect() {
  local want=$1 what=$2 line=$3
  printf 'return run(function()\n    %s\n    finish()\nend)\n' "$line" > "$work/assets/missions/lua/probe.lua"
  if "$check" "$work" > /dev/null; then got=pass; else got=fail; fi
  if [ "$got" != "$want" ]; then
    echo "expected $want, got $got: $what ($line)"
    failures=$((failures + 1))
  fi
}

expect pass "helpers, API members and library functions" 'say(cname(best("social")) .. string.format("%d", ship:getFood()))'
expect pass "a used local" 'local n = anyone(); gift(n, "ship_cat")'
expect fail "a misspelt helper" 'sya("hello")'
expect fail "a misspelt API member" 'msnMgr:addMesage("hello")'
expect fail "a misspelt library function" 'say(string.fromat("%d", 1))'
expect fail "a library the game does not open" 'io.write("hello")'
expect fail "a script setting the library's state" 'ENDED = true'
expect fail "a new global" 'victim = anyone()'
expect fail "an unused local" 'local unused = anyone()'

exit $((failures > 0))
