#!/usr/bin/env bash
# The units depend one way: platform <- framework <- controls <- settings <- measure <- plugin.
# Fails when a file of one unit includes a header of a unit above it (the host stand-in, the
# tests, the benchmarks and the fuzz targets may include anything).
# Usage: include_order.sh <source root>
set -euo pipefail
root=$1
order=(platform framework controls settings measure plugin)

level() {
  local i
  for i in "${!order[@]}"; do
    [[ ${order[$i]} == "$1" ]] && { echo "$i"; return; }
  done
  echo -1
}

climbs=0
for unit in "${order[@]}"; do
  own=$(level "$unit")
  while IFS=: read -r file line included; do
    target=${included%%/*}
    theirs=$(level "$target")
    if ((theirs > own)); then
      echo "$file:$line: $unit includes $included, from $target above it"
      climbs=$((climbs + 1))
    fi
  done < <(cd "$root" && grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_]+/[^"]+"' \
             --include='*.h' --include='*.cpp' "$unit" |
           sed -E 's/^([^:]+):([0-9]+):.*"([^"]+)"/\1:\2:\3/')
done
if ((climbs)); then
  echo "$climbs includes climb the order ${order[*]}"
  exit 1
fi
echo "no include climbs the order ${order[*]}"
