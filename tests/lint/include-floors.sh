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

status=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

# One pass over every include of every source file (a shell loop per include took minutes on a
# small machine). Input: the file list, a separator line, then grep's "path:line" output.
{
  find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) | sort
  echo "--includes--"
  find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
    xargs -0 -r grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' /dev/null
} | awk -v src="$src/" -v edges="$edges" '
  function floor_of(f) {
    if (f == "platform") return 0
    if (f == "core") return 1
    if (f == "presentation" || f == "settings") return 2
    if (f == "crew" || f == "missions" || f == "voyage" || f == "achievements" || f == "crewcreator") return 3
    if (f == "screens") return 4
    if (f == "app") return 5
    return -1
  }
  # The arrows allowed between two subsystems (the folders of floor 3).
  function subsystem_may_include(from, to) {
    return (from == "voyage" && (to == "missions" || to == "crew" || to == "achievements")) ||
           (from == "missions" && (to == "crew" || to == "achievements")) ||
           (from == "crewcreator" && to == "crew")
  }
  BEGIN { status = 0; listing = 1 }
  $0 == "--includes--" { listing = 0; next }
  listing {
    rel = substr($0, length(src) + 1); from = rel; sub(/\/.*/, "", from)
    if (floor_of(from) < 0) { print "unknown folder (give it a floor in this check): src/" from; status = 1 }
    next
  }
  {
    colon = index($0, ":"); file = substr($0, 1, colon - 1); line = substr($0, colon + 1)
    rel = substr(file, length(src) + 1); from = rel; sub(/\/.*/, "", from)
    from_floor = floor_of(from)
    if (from_floor < 0) next
    if (!match(line, /"[^"]*"/)) next
    target = substr(line, RSTART + 1, RLENGTH - 2)
    to = target; sub(/\/.*/, "", to)
    if (to == target) next # same-folder include without a path
    to_floor = floor_of(to)
    if (to_floor < 0 || to == from) next
    if (to_floor > from_floor) {
      print "upward include: src/" rel " includes \"" target "\" (" from " is below " to ")"; status = 1
    } else if (to_floor == 3 && from_floor == 3 && !subsystem_may_include(from, to)) {
      print "include against the subsystem order: src/" rel " includes \"" target "\" (" from " may not use " to ")"; status = 1
    }
    print from " " to > edges
  }
  END { exit status }
' || status=1

# Circles between folders: tsort reports a cycle in the folder graph.
if ! sort -u "$edges" | tsort > /dev/null 2> "$edges.err"; then
  echo "folders include each other in a circle:"
  cat "$edges.err"
  status=1
fi
rm -f "$edges.err"

[ "$status" -eq 0 ] && echo "include arrows point down"
exit "$status"
