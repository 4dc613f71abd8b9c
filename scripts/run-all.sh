#!/usr/bin/env bash
# Runs every shipped host-app run (examples/host-app/launches/NAME.json with its customer
# examples/host-app/scripts/NAME.txt) against the in-process simulator and prints one table per
# language: run, outcome, time. English runs with the platform in English and the run's language
# "EN"; Arabic with the platform in Arabic (LANG=ar_EG.UTF-8) and the run's language "ar-eg", the
# same script for both. Each run's whole output goes to build/host-runs/NAME.log (Arabic:
# build/host-runs/ar/NAME.log). Exits non-zero when any run does not end in the callback its
# script expects.
#   scripts/run-all.sh [--no-build] [--lang en|ar|all] [NAME...]     (default: all)
set -euo pipefail
cd "$(dirname "$0")/.."
build=1
langs=(en ar)
while [ $# -gt 0 ]; do
  case "$1" in
    --no-build) build=0; shift ;;
    --lang)
      case "${2:-}" in
        en|ar) langs=("$2") ;;
        all) langs=(en ar) ;;
        *) echo "usage: $0 [--no-build] [--lang en|ar|all] [NAME...]" >&2; exit 2 ;;
      esac
      shift 2 ;;
    *) break ;;
  esac
done
# The build's progress goes to stderr, the table alone to stdout (JOBS=N limits the build's jobs).
[ "$build" = 1 ] && scripts/build-host-app.sh >&2
app=${HOST_APP:-build/host-app/host-app}
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for launch in examples/host-app/launches/*.json; do
    name=$(basename "$launch" .json)
    [ -f "examples/host-app/scripts/$name.txt" ] && names+=("$name")
  done
fi
failed=0
for lang in "${langs[@]}"; do
  if [ "$lang" = ar ]; then
    logs=build/host-runs/ar; locale=ar_EG.UTF-8; language=(--language ar-eg); title="Arabic (LANG=$locale, language ar-eg)"
  else
    logs=build/host-runs; locale=en_US.UTF-8; language=(); title="English (LANG=$locale, language from the launch)"
  fi
  mkdir -p "$logs"
  [ ${#langs[@]} -gt 1 ] && printf '\n%s\n' "$title"
  printf '%-31s %-8s %8s  %s\n' "run" "result" "time" "outcome"
  for name in "${names[@]}"; do
    args=(examples/host-app/launches/$name.json --script examples/host-app/scripts/$name.txt "${language[@]}")
    # The one run against a gateway that does not answer: a closed loopback port.
    [ "$name" = unreachable-gateway ] && args+=(--url http://127.0.0.1:9/)
    start=$(date +%s.%N)
    # The device's clock in UTC, so that a scheduled time a run checks reads the same on every machine.
    if env LANG="$locale" LC_ALL= LC_MESSAGES= TZ=UTC "$app" "${args[@]}" >"$logs/$name.log" 2>&1; then
      result=ok
    else
      result=FAILED; failed=1
    fi
    end=$(date +%s.%N)
    outcome=$(sed -n 's/^outcome: *//p' "$logs/$name.log" | tail -1)
    printf '%-31s %-8s %7.2fs  %s\n' "$name" "$result" "$(awk "BEGIN{print $end - $start}")" "${outcome:-(no outcome: see $logs/$name.log)}"
  done
done
exit $failed
