#!/usr/bin/env bash
# Fails when an include of `sdk/` or `platform/` points against the layer order
#   platform -> core -> api -> services and records -> ui_base -> screens -> launch
# naming the file and the include. A file may include its own layer and the layers below it.
# Fails too when sdk folders include each other, two of them or more in a circle (a -> b -> c -> a),
# naming the folders and one include for each step: within a layer data flows one way as well. A folder's subfolders in its own layer count with it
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
# Walks the folder graph depth first; an include that leads back to a folder still on the walk
# closes a circle. Two folders that include each other are named above, so only longer circles
# are named here (a graph with any circle has a pair, or a longer circle this walk finds).
function visit(u,   n, list, i, v, k) {
  state[u] = 1; stack[++depth] = u
  n = split(adj[u], list, " ")
  for (i = 1; i <= n; i++) {
    v = list[i]
    if (state[v] == 1) {
      for (k = depth; stack[k] != v; k--) ;
      if (depth - k >= 2) circle(k)
    } else if (state[v] == 0) {
      visit(v)
    }
  }
  depth--; state[u] = 2
}
function circle(k,   j, path, next_) {
  path = stack[k]
  for (j = k + 1; j <= depth; j++) path = path " -> " stack[j]
  printf "%s -> %s include each other in a circle:\n", path, stack[k]
  for (j = k; j <= depth; j++) {
    next_ = j < depth ? stack[j + 1] : stack[k]
    printf "  %s\n", example[stack[j], next_]
  }
  bad = 1
}
END {
  for (i = 1; i <= edges; i++) {
    split(order[i], pair, SEP); a = pair[1]; b = pair[2]
    if (a < b && (b, a) in example) {
      printf "%s and %s include each other:\n  %s\n  %s\n", a, b, example[a, b], example[b, a]
      bad = 1
    }
    if (!(a in state)) { state[a] = 0; nodes[++nodeCount] = a }
    if (!(b in state)) { state[b] = 0; nodes[++nodeCount] = b }
    adj[a] = adj[a] " " b
  }
  depth = 0
  for (i = 1; i <= nodeCount; i++) if (state[nodes[i]] == 0) visit(nodes[i])
  if (!bad) print "layers: every include points down, and no sdk folders include each other, in pairs or in a circle"
  exit bad
}'
