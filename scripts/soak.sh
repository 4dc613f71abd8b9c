#!/usr/bin/env bash
# The long soak: calls through the gateway client while the simulator injects seeded faults into
# half its replies (20,000 calls by default, about 10,000 faults), then prints the counts: calls,
# faults by kind, completions, and requests received twice.
#   scripts/soak.sh [CALLS]          (JOBS=N limits the build's parallel jobs)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"${JOBS:-$(nproc)}" --target flow_tests
VOREK_SOAK_CALLS="${1:-20000}" build/bin/flow_tests --gtest_filter='FaultSoakTest.*' | grep -E '^soak:|OK|FAILED'
