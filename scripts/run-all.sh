#!/usr/bin/env bash
# Runs every shipped host-app run (examples/host-app/launches/NAME.json with its customer
# examples/host-app/scripts/NAME.txt) against the in-process simulator and prints one table:
# run, outcome, time. Each run's whole output goes to build/host-runs/NAME.log. Exits non-zero
# when any run does not end in the callback its script expects.
#   scripts/run-all.sh [--no-build] [NAME...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=1
if [ "${1:-}" = "--no-build" ]; then build=0; shift; fi
[ "$build" = 1 ] && scripts/build-host-app.sh
app=${HOST_APP:-build/host-app/host-app}
mkdir -p build/host-runs
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for launch in examples/host-app/launches/*.json; do
    name=$(basename "$launch" .json)
    [ -f "examples/host-app/scripts/$name.txt" ] && names+=("$name")
  done
fi
failed=0
printf '%-22s %-8s %8s  %s\n' "method" "result" "time" "outcome"
for name in "${names[@]}"; do
  args=(examples/host-app/launches/$name.json --script examples/host-app/scripts/$name.txt)
  # The one run against a gateway that does not answer: a closed loopback port.
  [ "$name" = unreachable-gateway ] && args+=(--url http://127.0.0.1:9/)
  start=$(date +%s.%N)
  if "$app" "${args[@]}" >"build/host-runs/$name.log" 2>&1; then result=ok; else result=FAILED; failed=1; fi
  end=$(date +%s.%N)
  outcome=$(sed -n 's/^outcome: *//p' "build/host-runs/$name.log" | tail -1)
  printf '%-22s %-8s %7.2fs  %s\n' "$name" "$result" "$(awk "BEGIN{print $end - $start}")" "${outcome:-(no outcome: see build/host-runs/$name.log)}"
done
exit $failed
