#!/usr/bin/env bash
# The units depend one way, as the README draws them:
#   plugin -> measure -> settings, controls -> framework   -> platform
#                        settings, controls -> number_text -> platform
# A unit may include its own headers and those of every unit it reaches along the arrows. Any
# other include with a folder fails: a unit above it or beside it (settings and controls know
# nothing of each other, nor do the framework and number text), or the host stand-in, the tests,
# the benchmarks and the fuzz targets, which themselves may include anything.
# Usage: include_order.sh <source root>
set -euo pipefail
root=$1
declare -A uses=(
  [platform]=""
  [number_text]="platform"
  [framework]="platform"
  [controls]="framework number_text"
  [settings]="framework number_text"
  [measure]="controls settings"
  [plugin]="measure"
)

# The unit and every unit it reaches along the arrows.
reach() {
  local used
  echo "$1"
  for used in ${uses[$1]}; do
    reach "$used"
  done
}

wrong=0
for unit in $(printf '%s\n' "${!uses[@]}" | sort); do
  [[ -d $root/$unit ]] || continue
  # Space-separated with a space at each end, so that a unit matches as " unit ".
  allowed=" $(reach "$unit" | sort -u | tr '\n' ' ')"
  while IFS=: read -r file line included; do
    if [[ $allowed != *" ${included%%/*} "* ]]; then
      echo "$file:$line: $unit includes $included; it may include only:${allowed% }"
      wrong=$((wrong + 1))
    fi
  done < <(cd "$root" && grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"/]+/[^"]+"' \
             --include='*.h' --include='*.cpp' "$unit" |
           sed -E 's/^([^:]+):([0-9]+):.*"([^"]+)"/\1:\2:\3/')
done
if ((wrong)); then
  echo "$wrong includes go against the units' dependencies"
  exit 1
fi
echo "every include follows the units' dependencies"
