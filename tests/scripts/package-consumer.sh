#!/usr/bin/env bash
# Installs the built library into a scratch prefix and builds tests/package against it as a host
# would (find_package with a version, every installed header alone, the README's host program and
# a version check), with each C++ compiler the machine has (the build's own, g++, clang++), and
# runs both programs, the host program against the gateway simulator on loopback. Checks first
# that the README quotes the host program as it is, and too that the install holds no part of the
# gateway simulator, and that every function the installed headers declare is exported by the
# installed libraries.
#   package-consumer.sh BUILD_DIR [CXX_FLAGS] [LINKER_FLAGS] [EXPORTED_DECLARATIONS] [GATEWAY_SIM]
# The flags are the build's own (a sanitizer build's consumer must be instrumented alike); no
# optimisation or debug information beyond them, as only compiling and linking are checked. A
# library built with such flags cannot be linked by another compiler's runtime, so the other
# compilers then compile the headers only. EXPORTED_DECLARATIONS is the build's
# tests/tools/ExportedDeclarations program; the check needs clang++ for the headers' syntax tree.
# GATEWAY_SIM is the build's gateway-sim (default BUILD_DIR/bin/gateway-sim).
# CXX names the build's compiler (default c++); VOREK_CONSUMER_JOBS (else JOBS, else every core)
# the parallel jobs of its builds.
set -euo pipefail
build="$(cd "$1" && pwd)"
flags="${2:-}"
linker_flags="${3:-}"
checker="${4:-}"
gateway_sim="${5:-$build/bin/gateway-sim}"
here="$(cd "$(dirname "$0")/.." && pwd)"
work="$build/package-consumer"
prefix="$work/prefix"
rm -rf "$work"

# The README shows the host program as tests/package/main.cpp holds it, indented by four blanks.
quoted="$(sed -e 's/^/    /' -e 's/^ *$//' "$here/package/main.cpp")"
if [[ "$(cat "$here/../README.md")" != *"$quoted"* ]]; then
  echo "README.md does not quote tests/package/main.cpp as it is (each line indented by four blanks)"
  exit 1
fi

# The gateway simulator on a free loopback port, for the host program; stopped when this ends.
mkdir -p "$work"
exec 3< <(exec "$gateway_sim" --port 0 2>"$work/gateway-sim.err")
sim_pid=$!
trap 'kill "$sim_pid" 2>/dev/null || true' EXIT
first=""
IFS= read -r -t 60 first <&3 || true
gateway="${first#gateway-sim listening on }"
if [ -z "$first" ] || [ "$gateway" = "$first" ]; then
  echo "the gateway simulator did not start: $first"; cat "$work/gateway-sim.err"; exit 1
fi

cmake --install "$build" --prefix "$prefix" >/dev/null
# A host's prefix holds the library: the gateway simulator, its seed data and keys stay in the tree.
simulator=$(find "$prefix" -path '*gateway-sim*' -o -name '*.json' ! -path '*/VorekFramework.bundle/*')
if [ -n "$simulator" ]; then
  echo "the install holds the gateway simulator's files:"; echo "$simulator"; exit 1
fi
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
jobs="${VOREK_CONSUMER_JOBS:-${JOBS:-$(nproc)}}"

# The build's compiler first, then every other one found.
own="$(command -v "${CXX:-c++}")"
compilers=("$own")
for candidate in g++ clang++; do
  path="$(command -v "$candidate" 2>/dev/null)" || continue
  known=0
  for c in "${compilers[@]}"; do
    [ "$(realpath "$c")" = "$(realpath "$path")" ] && known=1
  done
  [ $known -eq 1 ] || compilers+=("$path")
done

for compiler in "${compilers[@]}"; do
  name="$(basename "$compiler")"
  dir="$work/build-$name"
  if [ "$compiler" = "$own" ]; then
    these_flags="$flags"; these_linker_flags="$linker_flags"; targets=(all)
  else
    these_flags=""; these_linker_flags=""; targets=(all)
    [ -n "$flags$linker_flags" ] && targets=(headers_alone)
  fi
  echo "== $name: ${targets[*]}"
  cmake -S "$here/package" -B "$dir" -DCMAKE_BUILD_TYPE= "${launcher[@]}" -DCMAKE_CXX_COMPILER="$compiler" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_FLAGS="$these_flags" \
        -DCMAKE_EXE_LINKER_FLAGS="$these_linker_flags" >/dev/null
  cmake --build "$dir" -j"$jobs" --target "${targets[@]}"
  if [ "${targets[*]}" = all ]; then
    "$dir/version"
    "$dir/host" "$gateway"
  fi
done

# Every installed header's declarations that the libraries must define are exported by them.
if [ -z "$checker" ]; then
  echo "exported declarations: not checked (no checker program given)"
  exit 0
fi
clang="$(command -v clang++ 2>/dev/null)" || {
  echo "exported declarations: not checked (clang++ not found; scripts/setup.sh installs it)"
  exit 0
}
include="$prefix/include/vorek"
(cd "$include" && find . -name '*.hpp' | sort | sed 's|^\./\(.*\)$|#include "\1"|') > "$work/all-headers.cpp"
# The namespaces the headers open first, where every declaration a host reaches lives.
namespaces=$(find "$include" -name '*.hpp' -exec sh -c \
  'grep -m1 -o "^namespace [A-Za-z_][A-Za-z0-9_]*" "$1" || true' _ {} \; | awk '{print $2}' | sort -u)
libraries=$(find "$prefix" -name 'lib*.so' -path '*/lib*')
nm -D --defined-only $libraries | awk 'NF >= 3 {print $NF}' | sort -u > "$work/exported-symbols.txt"
for ns in $namespaces; do
  "$clang" -std=c++20 -fsyntax-only -I"$include" -Xclang -ast-dump=json -Xclang -ast-dump-filter="$ns" \
           "$work/all-headers.cpp"
done | "$checker" "$work/exported-symbols.txt" "$include/"
