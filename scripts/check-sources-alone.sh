#!/usr/bin/env bash
# Every source compiles on its own, as the file-by-file build (-DVOREK_UNITY_BUILD=OFF) and any
# tool that compiles one source see it. The unity batches hide a source that leans on an include
# or a declaration of a neighbour in its batch; this names each such source with the compiler's
# first complaint. Syntax and semantics only (-fsyntax-only: no code generated), on every core.
#   scripts/check-sources-alone.sh [FOLDER...]
# Default folders: the libraries, the simulator, the examples, the tests and the fuzzing harnesses.
# CXX picks the compiler (scripts/test.sh: clang++, the one its build does not use),
# VOREK_CHECK_JOBS the number of compilers at a time (else JOBS, else every core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(platform sdk tools/gateway-sim/src examples tests fuzz)

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
export VOREK_CXX="${CXX:-c++}" VOREK_ROOT="$root" VOREK_OUT="$out"
# The flags the build gives these sources (the simulator's and the tests' definitions included).
compile_alone() {
  local log="$VOREK_OUT/$(printf '%s' "$1" | tr / _).log"
  "$VOREK_CXX" -std=c++20 -fsyntax-only -Wall -Wextra -Wno-missing-field-initializers -I"$VOREK_ROOT" \
    -DCPPHTTPLIB_OPENSSL_SUPPORT -DCPPHTTPLIB_ZLIB_SUPPORT -DCPPHTTPLIB_BROTLI_SUPPORT \
    -DVOREK_SIM_DATA_DIR="\"$VOREK_ROOT/tools/gateway-sim/data\"" \
    -DVOREK_HOST_APP="\"host-app\"" -DVOREK_HOST_APP_DIR="\"$VOREK_ROOT/examples/host-app\"" "$1" >"$log" 2>&1 || { echo "$1" >"$log.failed"; return 0; }
  rm -f "$log"
}
export -f compile_alone

# tests/package is a host's own project: it compiles against the installed package, in CI's
# consumer build, not against the source tree.
find "${folders[@]}" -path tests/package -prune -o -name '*.cpp' -print0 | sort -z >"$out/sources"
count=$(tr -cd '\0' <"$out/sources" | wc -c)
xargs -0 -P"${VOREK_CHECK_JOBS:-${JOBS:-$(nproc)}}" -I{} bash -c 'compile_alone "$1"' _ {} <"$out/sources"

failed=0
for mark in "$out"/*.failed; do
  [ -e "$mark" ] || continue
  failed=$((failed + 1))
  src="$(cat "$mark")"
  echo "does not compile on its own: $src"
  grep -m1 -E 'error' "${mark%.failed}" | sed 's/^/    /' || true
done
if [ "$failed" -gt 0 ]; then
  echo "$failed of $count sources do not compile on their own ($VOREK_CXX)"
  exit 1
fi
echo "all $count sources compile on their own ($VOREK_CXX)"
