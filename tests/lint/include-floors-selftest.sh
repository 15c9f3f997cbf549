#!/usr/bin/env bash
# The include-floor check refuses each kind of wrong arrow and lets the right ones pass: it runs
# on small trees of its own, one include each.
set -u
check=$(cd "$(dirname "$0")" && pwd)/include-floors.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect <pass|fail> <from folder> <included path>
expect() {
  local want=$1 from=$2 target=$3
  rm -rf "$work/src"
  mkdir -p "$work/src/$from" "$work/src/${target%/*}"
  touch "$work/src/$target"
  printf '#include "%s"\n' "$target" > "$work/src/$from/Probe.cpp"
  if "$check" "$work/src" > /dev/null; then got=pass; else got=fail; fi
  if [ "$got" != "$want" ]; then
    echo "expected $want, got $got: src/$from includes \"$target\""
    failures=$((failures + 1))
  fi
}

expect pass app screens/StateScreen.h
expect pass screens crew/Character.h
expect pass voyage missions/ShipForScripts.h
expect pass voyage crew/Character.h
expect pass voyage achievements/Achievement.h
expect pass missions crew/Character.h
expect pass missions achievements/Achievement.h
expect pass crewcreator crew/Character.h
expect pass crew presentation/widgets/Button.h
expect fail core presentation/widgets/Button.h
expect fail screens app/Game.h
expect fail crew missions/MissionCrew.h
expect fail crew crewcreator/TemplateCharacter.h
expect fail missions voyage/Ship.h
expect fail achievements missions/Mission.h
expect fail crewcreator missions/Mission.h
expect fail missions crewcreator/TemplateCharacter.h
expect fail elsewhere core/Base64.h

[ "$failures" -eq 0 ] && echo "the include-floor check refuses every wrong arrow"
[ "$failures" -eq 0 ]
