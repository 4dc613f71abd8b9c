#!/usr/bin/env bash
# Builds and runs every benchmark, then prints one table: each goal, its measured figure, and
# whether it holds; the stripped size of the installed library is judged the same way.
#   scripts/bench.sh [BUILD_DIR]      (default: build; JOBS=N limits the build's parallel jobs)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target vorek_bench VorekFrameworkAnonymous platform gateway-sim >/dev/null
status=0
"$build/bin/vorek_bench" --benchmark_counters_tabular=true || status=$?

# The installed library: stripped, its debug information apart.
stage="$build/bench-install"
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null
limit=$((2 * 1024 * 1024))
for lib in "$stage"/lib*/libVorekFrameworkAnonymous.so "$stage"/lib*/libplatform.so; do
  size=$(stat -L -c %s "$lib")
  exported=$(nm -D --defined-only "$lib" | wc -l)
  name=$(basename "$lib")
  if [ "$name" = libVorekFrameworkAnonymous.so ]; then
    verdict=pass; [ "$size" -le "$limit" ] || { verdict=FAIL; status=2; }
    goal="stripped $name <= 2 MB"
  else
    verdict=figure; goal="stripped $name"
  fi
  printf '%-58s %14s %10s\n' "$goal" "$(awk -v s="$size" 'BEGIN { printf "%.2f MB", s / 1048576 }')" "$verdict"
  printf '%-58s %14s %10s\n' "  symbols exported by $name" "$exported" figure
done
exit "$status"
