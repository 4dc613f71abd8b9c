#!/usr/bin/env bash
# Installs the built library into a scratch prefix and builds tests/package against it as a host
# would (find_package with a version, every installed header alone, one linked call), then runs
# the program.
#   package-consumer.sh BUILD_DIR [CXX_FLAGS] [LINKER_FLAGS]
# The flags are the build's own (a sanitizer build's consumer must be instrumented alike); no
# optimisation or debug information beyond them, as only compiling and linking are checked.
set -euo pipefail
build="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")/.." && pwd)"
work="$build/package-consumer"
rm -rf "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$here/package" -B "$work/build" -DCMAKE_BUILD_TYPE= "${launcher[@]}" \
      -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_CXX_FLAGS="${2:-}" -DCMAKE_EXE_LINKER_FLAGS="${3:-}"
cmake --build "$work/build" -j"${VOREK_CONSUMER_JOBS:-$(nproc)}"
"$work/build/consumer"
