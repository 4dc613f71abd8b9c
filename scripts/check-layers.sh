#!/usr/bin/env bash
# Fails when an include of `sdk/` or `platform/` points against the layer order
#   platform -> core -> api -> services and records -> ui_base -> screens -> launch
# naming the file and the include. A file may include its own layer and the layers below it.
#   scripts/check-layers.sh [ROOT]      (default: the repository)
set -uo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root" || exit 2
[ -d sdk ] && [ -d platform ] || { echo "check-layers: no sdk/ and platform/ under $root" >&2; exit 2; }

find platform sdk -type f \( -name '*.hpp' -o -name '*.cpp' \) -print0 | sort -z \
  | xargs -0 grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(sdk|platform)/' \
  | awk '
function layer(p) {
  if (p ~ /^platform\//) return 0
  if (p ~ /^sdk\/core\//) return 1
  if (p ~ /^sdk\/api\//) return 2
  if (p ~ /^sdk\/ui_base\//) return 4
  if (p ~ /^sdk\/launch\//) return 6
  if (p ~ /^sdk\/(checkout|address|card_manager\/screens|loyalty\/screens|cart\/screens)\//) return 5
  if (p ~ /^sdk\//) return 3
  return -1
}
BEGIN { split("platform core api services ui_base screens launch", name, " "); bad = 0 }
{
  file = $0; sub(/:.*/, "", file)
  target = $0; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
  from = layer(file); to = layer(target)
  if (from >= 0 && to > from) {
    printf "%s: includes \"%s\" (%s) from the %s layer\n", file, target, name[to + 1], name[from + 1]
    bad = 1
  }
}
END {
  if (!bad) print "layers: every include points down"
  exit bad
}'
