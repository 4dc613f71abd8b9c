#!/usr/bin/env bash
# Configures and builds everything into build/ with every core (JOBS=N: N jobs), through ccache
# when the machine has it.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build build -j"${JOBS:-$(nproc)}"
