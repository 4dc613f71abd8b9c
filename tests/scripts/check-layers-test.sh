#!/usr/bin/env bash
# The layer script passes on a tree whose includes point down and fails, naming the file and
# the include, on one that includes upward; it fails too, naming the pair and one include each
# way, when two sdk folders include each other; and, naming the circle and one include for each
# step, when three or more do so in a circle.
set -euo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh"
tree=$(mktemp -d); trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/platform/foundation "$tree"/sdk/core "$tree"/sdk/api "$tree"/sdk/merchant \
         "$tree"/sdk/ui_base "$tree"/sdk/checkout "$tree"/sdk/launch \
         "$tree"/sdk/shipping "$tree"/sdk/checkout/cells "$tree"/sdk/loyalty/screens "$tree"/sdk/cart
echo '#include "platform/foundation/URL.hpp"' > "$tree"/sdk/core/Run.hpp
echo '#include "sdk/core/Run.hpp"'            > "$tree"/sdk/api/Client.hpp
echo '#include "sdk/api/Client.hpp"'          > "$tree"/sdk/merchant/Service.cpp
echo '#include "sdk/merchant/Service.hpp"'    > "$tree"/sdk/ui_base/Base.hpp
echo '#include "sdk/ui_base/Base.hpp"'        > "$tree"/sdk/checkout/Screen.hpp
echo '#include "sdk/checkout/Screen.hpp"'     > "$tree"/sdk/launch/Entry.cpp
echo '#include "sdk/merchant/Service.hpp"'    > "$tree"/sdk/shipping/Call.cpp
echo '#include "sdk/ui_base/Base.hpp"'        > "$tree"/sdk/checkout/cells/Cell.hpp
echo '#include "sdk/merchant/Service.hpp"'    > "$tree"/sdk/loyalty/screens/Points.hpp
echo '#include "sdk/shipping/Call.hpp"'       > "$tree"/sdk/cart/Bill.cpp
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

# Two folders of one layer that include each other; a screen folder's cells count with it, and a
# screens subfolder of a service folder is a folder of its own.
echo '#include "sdk/checkout/cells/Cell.hpp"' >> "$tree"/sdk/checkout/Screen.hpp
echo '#include "sdk/checkout/Screen.hpp"'     >> "$tree"/sdk/checkout/cells/Cell.hpp
"$script" "$tree" >/dev/null || { echo "a screen folder and its cells were refused"; exit 1; }
check_pair_refused() { # file-a include-a file-b include-b expected-pair
  echo "#include \"$2\"" >> "$tree/$1"; echo "#include \"$4\"" >> "$tree/$3"
  if out=$("$script" "$tree"); then echo "accepted $1 -> $2 with $3 -> $4"; exit 1; fi
  for want in "$5 include each other" "$1: includes \"$2\"" "$3: includes \"$4\""; do
    grep -qF "$want" <<<"$out" || { echo "no \"$want\" in: $out"; exit 1; }
  done
  sed -i '$d' "$tree/$1"; sed -i '$d' "$tree/$3"
}
check_pair_refused sdk/merchant/Service.cpp sdk/shipping/Call.hpp sdk/shipping/Call.cpp sdk/merchant/Service.hpp \
  "sdk/merchant and sdk/shipping"
check_pair_refused sdk/checkout/cells/Cell.hpp sdk/loyalty/screens/Points.hpp \
  sdk/loyalty/screens/Points.hpp sdk/checkout/cells/Cell.hpp "sdk/checkout and sdk/loyalty/screens"
"$script" "$tree" >/dev/null || { echo "the tree was refused after the pairs were taken out"; exit 1; }

# Three folders in a circle, no two of them both ways: cart -> shipping (above), shipping ->
# merchant (above), and merchant -> cart closes it.
echo '#include "sdk/cart/Bill.hpp"' >> "$tree"/sdk/merchant/Service.cpp
if out=$("$script" "$tree"); then echo "accepted a circle of three folders"; exit 1; fi
for want in "include each other in a circle" "sdk/merchant/Service.cpp: includes \"sdk/cart/Bill.hpp\"" \
            "sdk/cart/Bill.cpp: includes \"sdk/shipping/Call.hpp\"" "sdk/shipping/Call.cpp: includes \"sdk/merchant/Service.hpp\""; do
  grep -qF "$want" <<<"$out" || { echo "no \"$want\" in: $out"; exit 1; }
done
grep -qE "sdk/(cart|shipping|merchant) -> sdk/(cart|shipping|merchant) -> sdk/(cart|shipping|merchant) -> sdk/" <<<"$out" \
  || { echo "the circle is not named: $out"; exit 1; }
if grep -q "include each other:" <<<"$out"; then echo "a circle reported as a pair: $out"; exit 1; fi
sed -i '$d' "$tree"/sdk/merchant/Service.cpp
"$script" "$tree" >/dev/null || { echo "the tree was refused after the circle was broken"; exit 1; }
echo "layer script: ok"
