#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
start=$(date +%s)
scripts/build.sh
echo "clean build took $(( $(date +%s) - start ))s"
cd build && ctest --output-on-failure -j"$(nproc)" --timeout 300
