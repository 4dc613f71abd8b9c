#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (address and undefined-behaviour sanitizers on) into
# build-fuzz/ and runs each from its checked-in seed corpus, then prints the executions and the
# findings of each and in all. A finding (crash, sanitizer report, time-out) fails the run and
# leaves its input in build-fuzz/findings/.
#   scripts/fuzz.sh                10 million executions in all (the long run)
#   scripts/fuzz.sh RUNS           RUNS executions per harness
# (JOBS=N limits the build's parallel jobs.)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
harnesses=(ReplyDecodersFuzzer UrlHelpersFuzzer MaskingFuzzer LaunchFileFuzzer)
runs="${1:-$(( 10000000 / ${#harnesses[@]} ))}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOREK_BUILD_FUZZERS=ON \
  -DVOREK_BUILD_TESTS=OFF -DVOREK_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"${JOBS:-$(nproc)}" --target "${harnesses[@]}"
mkdir -p build-fuzz/findings build-fuzz/corpus
total=0; findings=0
for h in "${harnesses[@]}"; do
  work="build-fuzz/corpus/$h"
  mkdir -p "$work"
  cp -n fuzz/corpus/"$h"/* "$work"/ 2>/dev/null || true
  log="build-fuzz/$h.log"
  status=0
  UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" ASAN_OPTIONS="detect_leaks=1" \
    build-fuzz/bin/"$h" -runs="$runs" -max_len=4096 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/findings/$h-" "$work" >"$log" 2>&1 || status=$?
  executed=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  found=0; [ "$status" -ne 0 ] && found=1
  total=$((total + ${executed:-0})); findings=$((findings + found))
  printf 'fuzz: %-22s %10s executions, %d findings\n' "$h" "${executed:-0}" "$found"
  [ "$found" -eq 0 ] || tail -n 30 "$log"
done
printf 'fuzz: all harnesses  %10s executions, %d findings\n' "$total" "$findings"
[ "$findings" -eq 0 ]
