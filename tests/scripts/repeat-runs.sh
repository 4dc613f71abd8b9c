#!/usr/bin/env bash
# Runs a test binary again and again as separate processes, pinned to one core when the machine
# allows it (a loaded machine is where a process that outlives its requests hangs or crashes at
# exit). Fails at the first run that fails, crashes, or does not end within its time limit.
#
#   repeat-runs.sh RUNS SECONDS_PER_RUN BINARY [ARGS...]
set -uo pipefail
if [ $# -lt 3 ]; then
    echo "usage: $0 RUNS SECONDS_PER_RUN BINARY [ARGS...]" >&2
    exit 2
fi
runs=$1 limit=$2
shift 2
pin=()
if command -v taskset >/dev/null 2>&1 && taskset -c 0 true 2>/dev/null; then pin=(taskset -c 0); fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for ((i = 1; i <= runs; i++)); do
    timeout --kill-after=5 "$limit" "${pin[@]}" "$@" >"$log" 2>&1
    status=$?
    if [ $status -ne 0 ]; then
        tail -n 30 "$log"
        if [ $status -eq 124 ] || [ $status -eq 137 ]; then
            echo "run $i of $runs did not end within ${limit} s" >&2
        else
            echo "run $i of $runs ended with status $status" >&2
        fi
        exit 1
    fi
done
echo "$runs runs, each ended cleanly"
