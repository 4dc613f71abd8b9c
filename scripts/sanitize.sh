#!/usr/bin/env bash
# Builds the library, the simulator and every test under a sanitizer, then runs the whole suite
# there. Any sanitizer report fails its test.
#   scripts/sanitize.sh [ctest arguments...]           AddressSanitizer and UBSan in build-sanitize/;
#                                                      memory still unreleased when a test process
#                                                      ends fails it too (leak detection is on)
#   scripts/sanitize.sh --thread [ctest arguments...]  ThreadSanitizer in build-tsan/, with the
#                                                      suppressions of scripts/tsan.supp
#   (JOBS=N limits the build's and the tests' jobs)
set -euo pipefail
cd "$(dirname "$0")/.."
mode=address
if [ "${1:-}" = "--thread" ]; then mode=thread; shift; fi
scripts/setup.sh
jobs="${JOBS:-$(nproc)}"
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ "$mode" = thread ]; then
  dir=build-tsan
  sanitizers="thread"
  flags="-fsanitize=thread -fno-omit-frame-pointer"
else
  dir=build-sanitize
  sanitizers="address,undefined"
  flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOREK_BUILD_BENCH=OFF "${launcher[@]}" \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$sanitizers" \
      -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=$sanitizers" >/dev/null
cmake --build "$dir" -j"$jobs"
if [ "$mode" = thread ]; then
  # halt_on_error: the first report ends the test process with a failure, its stack printed.
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/scripts/tsan.supp"
else
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
cd "$dir" && ctest --output-on-failure -j"$jobs" --timeout 600 "$@"
