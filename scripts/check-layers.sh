#!/usr/bin/env bash
# Fails when an include of `sdk/` or `platform/` points against the layer order
#   platform -> core -> api -> services and records -> ui_base -> screens -> launch
# naming the file and the include. A file may include its own layer and the layers below it.
# Fails too when two sdk folders include each other, naming the pair and one include each way:
# within a layer data flows one way as well. A folder's subfolders in its own layer count with it
# (`checkout/cells` is part of `checkout`); one in another layer is a folder of its own
# (`card_manager/screens` is not part of `card_manager`).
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
# The sdk folder a file belongs to: its directory, climbing while the parent is in the same
# layer; "" for files outside a folder of sdk/.
function folder(p,   dir, parent) {
  if (p !~ /^sdk\/[^\/]+\//) return ""
  dir = p; sub(/\/[^\/]*$/, "", dir)
  while (dir ~ /^sdk\/[^\/]+\//) {
    parent = dir; sub(/\/[^\/]*$/, "", parent)
    if (layer(parent "/x") != layer(dir "/x")) break
    dir = parent
  }
  return dir
}
BEGIN { split("platform core api services ui_base screens launch", name, " "); bad = 0; SEP = SUBSEP }
{
  file = $0; sub(/:.*/, "", file)
  target = $0; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
  from = layer(file); to = layer(target)
  if (from >= 0 && to > from) {
    printf "%s: includes \"%s\" (%s) from the %s layer\n", file, target, name[to + 1], name[from + 1]
    bad = 1
  }
  a = folder(file); b = folder(target)
  if (a != "" && b != "" && a != b && !((a, b) in example)) {
    example[a, b] = file ": includes \"" target "\""
    order[++edges] = a SEP b
  }
}
END {
  for (i = 1; i <= edges; i++) {
    split(order[i], pair, SEP); a = pair[1]; b = pair[2]
    if (a < b && (b, a) in example) {
      printf "%s and %s include each other:\n  %s\n  %s\n", a, b, example[a, b], example[b, a]
      bad = 1
    }
  }
  if (!bad) print "layers: every include points down, and no two sdk folders include each other"
  exit bad
}'
