#!/usr/bin/env bash
# The main job: sets up, builds and installs the library, builds the example host app against
# the installed package only, then runs it with the gateway simulator started in-process.
#   scripts/run.sh                                  the default run: a checkout paid by saved card
#                                                   and CVV through 3-D Secure, ending in the host's
#                                                   success callback and a summary
#   scripts/run.sh LAUNCH.json [--script FILE] ...  another launch (no script: interactive)
#   scripts/run-all.sh                              every shipped run, as a table
# The build's progress goes to stderr, so that stdout holds the run alone (JOBS=N limits the
# build's parallel jobs).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-host-app.sh >&2
if [ $# -eq 0 ]; then
  set -- examples/host-app/launches/saved-card-3ds.json --script examples/host-app/scripts/saved-card-3ds.txt
fi
exec build/host-app/host-app "$@"
