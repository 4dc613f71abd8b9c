#!/usr/bin/env bash
# The main job: sets up, builds, then runs the signed-call example against the gateway
# simulator (started in-process). Diagnostic lines (secrets masked) go to stderr.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
build/bin/signed-call "$@"
