#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Clean-build time: wall time, and CPU time (user + system of every compiler and linker run).
TIMEFORMAT='clean build took %Rs wall, %Us user + %Ss system CPU'
time scripts/build.sh
cd build
TIMEFORMAT='tests took %Rs wall'
time ctest --output-on-failure -j"$(nproc)" --timeout 300
