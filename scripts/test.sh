#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Clean-build time: wall time, and CPU time (user + system of every compiler and linker run).
# Through ccache when the machine has it: its statistics for the build follow, so that a build
# served from the cache is not taken for a clean one (CCACHE_DISABLE=1 measures a true one).
command -v ccache >/dev/null 2>&1 && ccache --zero-stats >/dev/null 2>&1 || true
TIMEFORMAT='clean build took %Rs wall, %Us user + %Ss system CPU'
time scripts/build.sh
if command -v ccache >/dev/null 2>&1 && [ -z "${CCACHE_DISABLE:-}" ]; then
  ccache --print-stats 2>/dev/null | awk -F'\t' '$1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { hits += $2 }
    $1 == "cache_miss" { misses = $2 } END { printf "ccache during the build: %d hits, %d misses\n", hits, misses }' || true
fi
# Every source compiles on its own, not only inside its unity batch.
TIMEFORMAT='file-by-file compile check took %Rs wall, %Us user + %Ss system CPU'
time scripts/check-sources-alone.sh
cd build
TIMEFORMAT='tests took %Rs wall'
time ctest --output-on-failure -j"$(nproc)" --timeout 300
