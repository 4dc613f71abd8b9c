#!/usr/bin/env bash
# Sets up, builds and installs the library, then builds the example host app against the
# installed package only (build/host-app/host-app). JOBS=N limits the builds' parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cmake --install build --prefix build/install >/dev/null
cmake -S examples/host-app -B build/host-app -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_PREFIX_PATH="$PWD/build/install" >/dev/null
cmake --build build/host-app -j"${JOBS:-$(nproc)}" >/dev/null
