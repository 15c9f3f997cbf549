#!/usr/bin/env bash
# Runs the libFuzzer targets of tests/fuzz/ (one per file reader of the game):
#
#   scripts/fuzz.sh [--runs N | --time SECONDS] [--jobs N] [--build-dir DIR] [--no-build] [target ...]
#
#   --runs N         inputs per target (default 1000000: the long run)
#   --time SECONDS   run each target for this long instead
#   --jobs N         targets run at the same time (default 1)
#   --build-dir DIR  the build folder (default build-fuzz/); any build configured with
#                    FARWATCH_FUZZ=ON serves, such as the test command's build-asan/
#   --no-build       use the build folder as it is
#   target           a target's name, e.g. "settings" (default: every target)
#
# Builds build-fuzz/ with clang first (FARWATCH_FUZZ=ON). The working corpus of a target is
# <build>/corpus/<target>/, started from the seeds in tests/fuzz/corpus/<target>/ (which are
# never written to); a crash, leak or hang (an input running longer than 10 s) is kept in
# <build>/findings/<target>/. Prints the inputs each target ran and its peak memory, and exits
# non-zero when any target found something.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
runs=1000000
seconds=""
jobs=1
do_build=1
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --time) seconds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --build-dir) build=$(realpath -m "$2"); shift 2 ;;
    --no-build) do_build=""; shift ;;
    -h|--help) sed -n '2,20p' "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done

if [ -n "$do_build" ]; then
  # A folder configured before (another build's, say) keeps its configuration.
  if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DFARWATCH_FUZZ=ON -DFARWATCH_TESTS=OFF -DFARWATCH_BENCH=OFF >/dev/null || exit 1
  fi
  cmake --build "$build" --parallel "$(nproc)" || exit 1
fi

if [ ${#targets[@]} -eq 0 ]; then
  for source in "$root"/tests/fuzz/*.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi

limit=(-runs="$runs")
[ -n "$seconds" ] && limit=(-max_total_time="$seconds")

# Readers log what they refuse; the log goes to a throwaway home folder.
export HOME="$build/fuzz-home"
mkdir -p "$HOME"
# malloc_context_size: the sanitizer keeps the stack of every live allocation. Unwound through
# the system JsonCpp, which has no frame pointers, those stacks are garbage and nearly all
# distinct, and their store grows until a long run reaches the 2 GB limit with a small live
# heap. A few frames are enough to place a leak and keep the store small.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:malloc_context_size=4"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Runs one target; its report goes to <build>/fuzz-<target>.result, whose last line is "failed"
# when it found something.
fuzz_target() {
  local target=$1 program="$build/tests/fuzz/fuzz_$1" result="$build/fuzz-$1.result"
  if [ ! -x "$program" ]; then
    printf 'no fuzz target %s (looked for %s)\nfailed\n' "$target" "$program" > "$result"
    return
  fi
  local corpus="$build/corpus/$target" findings="$build/findings/$target" log="$build/fuzz-$target.log"
  mkdir -p "$corpus" "$findings"
  local start=$SECONDS status executed peak
  "$program" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "$root/tests/fuzz/corpus/$target" >"$log" 2>&1
  status=$?
  executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  peak=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -1)
  if [ $status -eq 0 ]; then
    printf '%-24s %10s inputs %5ds  peak %5s MB  ok\n' "$target" "${executed:-?}" $((SECONDS - start)) "${peak:-?}" \
      > "$result"
  else
    {
      printf '%-24s %10s inputs %5ds  peak %5s MB  FOUND A PROBLEM (see %s and %s)\n' "$target" "${executed:-?}" \
        $((SECONDS - start)) "${peak:-?}" "$log" "$findings"
      grep -E "ERROR|SUMMARY|Test unit written" "$log" | head -5
      echo failed
    } > "$result"
  fi
}

running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
  fuzz_target "$target" &
  running=$((running + 1))
done
wait

failed=()
for target in "${targets[@]}"; do
  result="$build/fuzz-$target.result"
  if [ ! -f "$result" ]; then
    echo "$target: no result"
    failed+=("$target")
    continue
  fi
  grep -vx failed "$result"
  grep -qx failed "$result" && failed+=("$target")
  rm -f "$result"
done

[ ${#failed[@]} -eq 0 ] || { echo "fuzzing failed: ${failed[*]}"; exit 1; }
