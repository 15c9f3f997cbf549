#!/usr/bin/env bash
# Keeps the include arrows of src/ pointing down the floors of the program:
#   app > screens > crew, missions, voyage, achievements, crewcreator > presentation, settings
#   > core > platform
# Among the subsystems the arrows run one way too, so that each link between two of them has
# one home:
#   voyage -> missions, crew, achievements;  missions -> crew, achievements;  crewcreator -> crew
# A file may include its own folder and anything on a lower floor, never a higher floor; a
# subsystem includes another only along those arrows; and no two top-level folders may include
# each other, directly or around a circle.
# Prints every offending include and every circle; exits non-zero when there is one.
set -u
src=${1:-$(cd "$(dirname "$0")/../.." && pwd)/src}

floor_of() {
  case $1 in
    platform) echo 0 ;;
    core) echo 1 ;;
    presentation|settings) echo 2 ;;
    crew|missions|voyage|achievements|crewcreator) echo 3 ;;
    screens) echo 4 ;;
    app) echo 5 ;;
    *) echo -1 ;;
  esac
}

# The arrows allowed between two subsystems (the folders of floor 3).
subsystem_may_include() {
  case "$1 $2" in
    "voyage missions" | "voyage crew" | "voyage achievements") return 0 ;;
    "missions crew" | "missions achievements") return 0 ;;
    "crewcreator crew") return 0 ;;
  esac
  return 1
}

status=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

while IFS= read -r file; do
  rel=${file#"$src"/}
  from=${rel%%/*}
  from_floor=$(floor_of "$from")
  if [ "$from_floor" -lt 0 ]; then
    echo "unknown folder (give it a floor in this check): src/$from"
    status=1
    continue
  fi
  while IFS= read -r target; do
    to=${target%%/*}
    [ "$to" = "$target" ] && continue # same-folder include without a path
    to_floor=$(floor_of "$to")
    [ "$to_floor" -lt 0 ] && continue # not one of ours
    [ "$to" = "$from" ] && continue
    if [ "$to_floor" -gt "$from_floor" ]; then
      echo "upward include: src/$rel includes \"$target\" ($from is below $to)"
      status=1
    elif [ "$to_floor" -eq 3 ] && [ "$from_floor" -eq 3 ] && ! subsystem_may_include "$from" "$to"; then
      echo "include against the subsystem order: src/$rel includes \"$target\" ($from may not use $to)"
      status=1
    fi
    echo "$from $to" >> "$edges"
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

# Circles between folders: tsort reports a cycle in the folder graph.
if ! sort -u "$edges" | tsort > /dev/null 2> "$edges.err"; then
  echo "folders include each other in a circle:"
  cat "$edges.err"
  status=1
fi
rm -f "$edges.err"

[ "$status" -eq 0 ] && echo "include arrows point down"
exit "$status"
