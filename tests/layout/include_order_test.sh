#!/usr/bin/env bash
# The layer check itself: on a small tree it must report every include that goes against the
# units' dependencies (up, sideways, out of the product) and pass those that follow them.
# Usage: include_order_test.sh <include_order.sh>
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() {  # put FILE INCLUDED
  mkdir -p "$tree/$(dirname "$1")"
  printf '#include "%s"\n' "$2" >>"$tree/$1"
}

# Allowed: a unit's own headers, a unit it uses, and one it reaches only through others.
put platform/window.cpp platform/window.h
put number_text/number_text.cpp platform/locale.h
put controls/spindoub.cpp number_text/number_text.h
put settings/autosave.cpp framework/component.h
put plugin/exports.cpp platform/floating_point.h
put measure/measurement.cpp number_text/number_text.h
if ! out=$(bash "$check" "$tree"); then
  echo "allowed includes were refused:"
  echo "$out"
  exit 1
fi

# Refused, one of each way an include can go wrong.
put framework/form.cpp measure/Unit1.h              # up
put number_text/number_text.cpp framework/font.h    # sideways, to the framework
put framework/label.cpp number_text/number_text.h   # and back
put settings/autosave.cpp controls/spindoub.h       # sideways, between the two users of both
put controls/spindoub.cpp settings/autosave.h
put measure/Unit1.cpp plugin/library_state.h        # up, one step
put plugin/exports.cpp host/host_service.h          # out of the product
put measure/measurement.cpp tests/fake_host.h
refused=(framework/form.cpp number_text/number_text.cpp framework/label.cpp settings/autosave.cpp
         controls/spindoub.cpp measure/Unit1.cpp plugin/exports.cpp measure/measurement.cpp)
if out=$(bash "$check" "$tree"); then
  echo "the check passed a tree with includes that go against the dependencies:"
  echo "$out"
  exit 1
fi
for file in "${refused[@]}"; do
  if ! grep -q "^$file:[0-9]*: " <<<"$out"; then
    echo "the check did not report $file:"
    echo "$out"
    exit 1
  fi
done
reported=$(grep -cE '^[^ :]+:[0-9]+: ' <<<"$out")
if ((reported != ${#refused[@]})); then
  echo "the check reported $reported includes, not ${#refused[@]}:"
  echo "$out"
  exit 1
fi
echo "the check refuses ${#refused[@]} includes against the dependencies and passes the rest"
