#!/usr/bin/env bash
# The game never runs a shell: no system(), popen() or exec of "sh -c" anywhere in its code.
set -u
src=$(cd "$(dirname "$0")/../.." && pwd)/src
hits=$(grep -rnE '(^|[^A-Za-z0-9_:.>])(std::)?(system|popen)\s*\(|"/bin/sh"|"sh", *"-c"' "$src" --include='*.cpp' --include='*.h' || true)
if [ -n "$hits" ]; then
  echo "Shell commands found in the game code:"
  echo "$hits"
  exit 1
fi
echo "no shell commands in $src"
