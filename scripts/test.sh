#!/usr/bin/env bash
# Sets up, builds and runs every test. JOBS=N limits the build's, the compile check's and the
# tests' parallel jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Build time: wall time, and CPU time (user + system of every compiler and linker run), then what
# kind of build it was: a clean one (no build/ before), or an incremental one with how many of its
# object files were compiled (none after scripts/run.sh has built everything). Through ccache when
# the machine has it: its statistics for the build follow, so that a build served from the cache
# is not taken for a clean one (CCACHE_DISABLE=1 measures a true one).
command -v ccache >/dev/null 2>&1 && ccache --zero-stats >/dev/null 2>&1 || true
clean=1
[ -f build/CMakeCache.txt ] && clean=0
mkdir -p build
since="build/.test-build-start"
touch "$since"
TIMEFORMAT='build took %Rs wall, %Us user + %Ss system CPU'
time scripts/build.sh
objects=$(find build -name '*.o' -not -path 'build/package-consumer/*' | wc -l)
compiled=$(find build -name '*.o' -not -path 'build/package-consumer/*' -newer "$since" | wc -l)
rm -f "$since"
if [ "$clean" = 1 ]; then
  echo "that was a clean build: $compiled object files compiled"
else
  echo "that was an incremental build: $compiled of $objects object files compiled (a clean build's time: rm -rf build first)"
fi
if command -v ccache >/dev/null 2>&1 && [ -z "${CCACHE_DISABLE:-}" ]; then
  ccache --print-stats 2>/dev/null | awk -F'\t' '$1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { hits += $2 }
    $1 == "cache_miss" { misses = $2 } END { printf "ccache during the build: %d hits, %d misses\n", hits, misses }' || true
fi
# Every source compiles on its own, not only inside its unity batch, and with the other of the
# two compilers the code is written for: the build has compiled each source with g++, the check
# compiles each with clang++ (with g++ when the build is clang's), so that a source only one of
# them refuses fails the run. Both read the same standard library (libstdc++), so a source that
# leans on a neighbour's include fails with either, and one check costs what one compiler's does.
built_with=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' build/CMakeCache.txt)
check_cxx=clang++
"$built_with" --version 2>/dev/null | grep -qi clang && check_cxx=g++
TIMEFORMAT="file-by-file compile check ($check_cxx) took %Rs wall, %Us user + %Ss system CPU"
time CXX="$check_cxx" scripts/check-sources-alone.sh
cd build
TIMEFORMAT='tests took %Rs wall'
time ctest --output-on-failure -j"${JOBS:-$(nproc)}" --timeout 300
