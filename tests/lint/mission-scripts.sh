#!/usr/bin/env bash
# Every mission script and the helper library pass luacheck with the script API's globals and
# the helpers declared (tests/lint/mission-scripts.luacheckrc): no undefined or misspelt global,
# no unused variable.
# An argument names another tree to check (the self-test's).
set -u
config=$(cd "$(dirname "$0")" && pwd)/mission-scripts.luacheckrc
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root" || exit 1
if ! command -v luacheck >/dev/null; then
  echo "luacheck is not installed: run scripts/install-deps.sh (Debian package lua-check)" >&2
  exit 1
fi
exec luacheck --no-cache --codes --config "$config" \
  assets/missions/library/library.lua assets/missions/lua
