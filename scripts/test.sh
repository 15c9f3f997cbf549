#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test:
#   1. the tests that need no display (Release build, each source compiled alone, benchmarks built);
#   2. the display tests under Xvfb, audio on OpenAL's null device;
#   3. the whole suite again built with AddressSanitizer and UndefinedBehaviorSanitizer (at -O1);
#   4. a short run of every fuzzing target (libFuzzer), built in that same build;
#   5. the tests that need no display and start a second thread, built with ThreadSanitizer.
# The sanitizer builds compile their sources in unity batches and reuse the release build's
# asset folder. Prints the time each phase took and exits non-zero on any failure.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
# -noreset: Xvfb otherwise resets whenever its last client leaves, and a test process that
# connects during that reset is refused and aborted by the windowing library.
xvfb=(xvfb-run -a -s "-noreset -screen 0 1280x720x24")
export ALSOFT_DRIVERS=null
# Mesa's software renderer draws on the calling thread: no renderer threads competing with the
# parallel tests on a small machine, and none for the leak checker to trip over.
export LP_NUM_THREADS=0
export CTEST_OUTPUT_ON_FAILURE=1
# Every build is made with clang: on a small machine it builds this code in markedly less time
# than g++, and its sanitizer runtimes run the tests faster.
export CC=clang CXX=clang++
# Tests never touch the real user folder.
export HOME="$root/build/test-home"

failed=()
timings=()
# Processor time (user + system, in ms) of every finished child of this shell so far: beside the
# wall time, a figure that other work on a shared machine hardly changes.
cpu_file=$(mktemp)
trap 'rm -f "$cpu_file"' EXIT
children_cpu_ms() {
  local self user sys total=0 part
  times > "$cpu_file"
  { read -r self; read -r user sys; } < "$cpu_file"
  for part in "$user" "$sys"; do
    [[ $part =~ ^([0-9]+)m([0-9]+)\.([0-9]{3})s$ ]] || continue
    total=$((total + 10#${BASH_REMATCH[1]} * 60000 + 10#${BASH_REMATCH[2]} * 1000 + 10#${BASH_REMATCH[3]}))
  done
  cpu_ms=$total
}
# A phase whose build failed is not run: its result would say nothing.
phase() {
  local name=$1; shift
  local start=$SECONDS cpu_start
  children_cpu_ms
  cpu_start=$cpu_ms
  if [ -n "${needs_build:-}" ] && [[ " ${failed[*]} " == *" $needs_build "* ]]; then
    timings+=("$(printf '%-28s %4s   skipped: %s failed' "$name" - "$needs_build")")
    failed+=("$name")
    return
  fi
  echo "=== $name"
  local result=ok
  "$@" || result=FAILED
  children_cpu_ms
  timings+=("$(printf '%-28s %4ds  %5ds cpu  %s' "$name" $((SECONDS - start)) $(((cpu_ms - cpu_start) / 1000)) "$result")")
  [ "$result" = ok ] || failed+=("$name")
}

configure_and_build() {
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null && cmake --build "$dir" --parallel "$jobs" ${targets:+--target $targets}
}

ctest_in() {
  local dir=$1; shift
  ctest --test-dir "$dir" --parallel "$jobs" --timeout 600 --no-tests=error "$@"
}

phase "install packages" "$root/scripts/install-deps.sh"
mkdir -p "$HOME"

phase "build (release)" configure_and_build "$root/build" -DCMAKE_BUILD_TYPE=Release
needs_build="build (release)"
phase "unit tests" ctest_in "$root/build" -L unit
phase "display tests (xvfb)" "${xvfb[@]}" ctest --test-dir "$root/build" --parallel "$jobs" --timeout 600 --no-tests=error -L gl
needs_build=""

# intercept_tls_get_addr=0: this sanitizer runtime guesses the size of a library's thread-local
# block from a header that this C library no longer writes; when the block happens to start 16
# bytes into a page, the leak checker scans a range read from stray memory and its tracer crashes
# at the exit of a test that passed ("Tracer caught signal 11", "DTLS 9 at 0x11d3-0x18000022d5").
# Without the interception those blocks are not scanned as roots; heap leaks are still reported.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Sanitizer builds keep line tables only (-g1): their reports still name files and lines, and the
# builds take markedly less time on a small machine. They compile their sources in unity batches
# (the Release build above compiles each alone, which is where a missing include shows).
unity=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16)
# -O1: the tests run about three times faster than at -O0 (the exhaustive trait sweep 7.7 s
# against 27.5 s) and the sanitizers still see every access. FARWATCH_FUZZ: the same build
# carries the fuzzing targets, so the fuzz smoke run needs no build of its own; its coverage
# instrumentation costs the tests little.
phase "build (asan+ubsan+fuzz)" configure_and_build "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug \
  "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" "${unity[@]}" -DFARWATCH_SANITIZE=address -DFARWATCH_FUZZ=ON \
  -DFARWATCH_BENCH=OFF -DFARWATCH_ASSETS_FROM="$root/build/assets"
needs_build="build (asan+ubsan+fuzz)"
# Checks of the generated asset folder, the shipped content and the source layout test files, not
# code: they run once, in the release phase; a sanitizer build adds nothing to them. The play
# tests of the side, food, fuel, encounter and event missions and of the four endings are among
# them: they play content on the script thread and mission manager that the story missions' play
# test already runs under every sanitizer.
content_checks='(^|/)(AboutPage|AssetManifest|CharacterFiles|DataTables|ImageQuality|LabelLegibility|MementoFiles|Music|PixelGlyphs|ShaderSources|ShippedLicences|SideMissionPlayTest|ResupplyPlayTest|CampaignEndingTest|SoundEffects)\.|^lint\.'
phase "asan+ubsan unit tests" ctest_in "$root/build-asan" -L unit -E "$content_checks"
# The resetting-display check starts the game 64 times for a start-up race, not a memory fault,
# and the voyage walk plays a whole voyage through real X input against deadlines: the release
# phase runs them. The damaged-saves and kept-profile walks check what the player is told about
# files the game refuses: the readers of those files run under this build in their fuzzing targets
# and unit tests, the set-aside and the notices in the save and Continue suites, and the real
# program's start, input and exit in the other walks.
phase "asan+ubsan display tests" "${xvfb[@]}" ctest --test-dir "$root/build-asan" --parallel "$jobs" --timeout 600 --no-tests=error -L gl \
  -E '^e2e\.(resetting_display|voyage_flow|damaged_saves|profile_kept)$'
phase "fuzz smoke (3 s per target)" "$root/scripts/fuzz.sh" --build-dir "$root/build-asan" --no-build --time 3 \
  --jobs "$jobs"
needs_build=""

export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/sanitizers/tsan.supp"
# Only the tests that need no display run under ThreadSanitizer, and of them only the sources
# that start a second thread: tests/CMakeLists.txt lists the others, so a new test runs under it
# until it is listed. Build just their program.
targets=farwatch_unit_tests phase "build (tsan)" configure_and_build "$root/build-tsan" -DCMAKE_BUILD_TYPE=Debug \
  "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" "${unity[@]}" -DFARWATCH_SANITIZE=thread -DFARWATCH_BENCH=OFF \
  -DFARWATCH_ASSETS_FROM="$root/build/assets"
needs_build="build (tsan)"
phase "tsan unit tests" ctest_in "$root/build-tsan" -L unit -E "$content_checks"
needs_build=""

echo
echo "=== phase times"
printf '%s\n' "${timings[@]}"
if [ ${#failed[@]} -ne 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "All tests passed."
