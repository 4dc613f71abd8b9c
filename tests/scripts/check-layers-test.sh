#!/usr/bin/env bash
# The layer script passes on a tree whose includes point down and fails, naming the file and
# the include, on one that includes upward.
set -euo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh"
tree=$(mktemp -d); trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/platform/foundation "$tree"/sdk/core "$tree"/sdk/api "$tree"/sdk/merchant \
         "$tree"/sdk/ui_base "$tree"/sdk/checkout "$tree"/sdk/launch
echo '#include "platform/foundation/URL.hpp"' > "$tree"/sdk/core/Run.hpp
echo '#include "sdk/core/Run.hpp"'            > "$tree"/sdk/api/Client.hpp
echo '#include "sdk/api/Client.hpp"'          > "$tree"/sdk/merchant/Service.cpp
echo '#include "sdk/merchant/Service.hpp"'    > "$tree"/sdk/ui_base/Base.hpp
echo '#include "sdk/ui_base/Base.hpp"'        > "$tree"/sdk/checkout/Screen.hpp
echo '#include "sdk/checkout/Screen.hpp"'     > "$tree"/sdk/launch/Entry.cpp
"$script" "$tree" >/dev/null || { echo "a downward tree was refused"; exit 1; }

check_refused() { # file include expected-text
  echo "#include \"$2\"" >> "$tree/$1"
  if out=$("$script" "$tree"); then echo "accepted $1 -> $2"; exit 1; fi
  grep -qF "$1: includes \"$2\"" <<<"$out" || { echo "unexpected report: $out"; exit 1; }
  sed -i '$d' "$tree/$1"
}
check_refused sdk/merchant/Service.cpp sdk/ui_base/Base.hpp
check_refused sdk/core/Run.hpp sdk/api/Client.hpp
check_refused sdk/ui_base/Base.hpp sdk/checkout/Screen.hpp
check_refused platform/foundation/URL.hpp sdk/core/Run.hpp
check_refused sdk/checkout/Screen.hpp sdk/launch/Entry.hpp
echo "layer script: ok"
