#!/usr/bin/env bash
# The main job: sets up, builds and installs the library, builds the example host app against
# the installed package only, then runs it with the gateway simulator started in-process: the
# shipped launch goes through the customer-input screen as a scripted customer.
#   scripts/run.sh                                  the shipped launch and script
#   scripts/run.sh LAUNCH.json [--script FILE] ...  another launch (no script: interactive)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cmake --install build --prefix build/install >/dev/null
cmake -S examples/host-app -B build/host-app -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_PREFIX_PATH="$PWD/build/install" >/dev/null
cmake --build build/host-app -j"$(nproc)" >/dev/null
if [ $# -eq 0 ]; then
  set -- examples/host-app/launches/customer-input.json --script examples/host-app/scripts/customer-input.txt
fi
exec build/host-app/host-app "$@"
