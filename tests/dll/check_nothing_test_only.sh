#!/usr/bin/env bash
# Checks that nothing test-only is linked into a built (unstripped) measure.dll, from its symbol
# table and its section headers (objdump -t -C, objdump -h):
#   - no symbol of the offscreen window system (namespace platform::offscreen: the window system
#     the native test build runs the framework on), of GoogleTest, or of the recorders the
#     product's platform layer once carried for tests (a log of message boxes, a beep counter, a
#     metrics override) and the window emulation the framework once carried;
#   - only the sections a mingw-w64 DLL of this kind has (code, data, exception tables, exports,
#     imports, resources, relocations, debug information).
# The symbol table must be there (an unstripped file) and name the product's own code, or the
# check would prove nothing.
# Usage: check_nothing_test_only.sh <objdump> <measure.dll>
set -euo pipefail

objdump=$1
dll=$2
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

[[ -f $dll ]] || { echo "FAIL: $dll does not exist"; exit 1; }
symbols=$("$objdump" -t -C "$dll")

# --- the symbol table is there ------------------------------------------------------------
for own in 'plugin::Initialize' 'fw::TWinControl::HandleMessage' 'controls::spin_rules::ReadText'; do
  if ! grep -qF -- "$own" <<<"$symbols"; then
    fail "the symbol table does not name $own: is the file stripped?"
  fi
done

# --- nothing test-only ----------------------------------------------------------------------
test_only='platform::offscreen::|testing::|gtest|MessageBoxCall|BeepCount|CountBeep|OverrideMetrics|MetricsOverride|Headless'
found=$(grep -E -- "$test_only" <<<"$symbols" | sed -E 's/^.*\) //' | sort -u || true)
if [[ -n $found ]]; then
  fail "test-only symbols in the DLL:"$'\n'"$(head -20 <<<"$found")"
else
  echo "ok: $(grep -c '(sec' <<<"$symbols") symbols, none test-only"
fi

# --- sections -------------------------------------------------------------------------------
allowed=' .text .data .rdata .eh_frame .pdata .xdata .bss .edata .idata .CRT .tls .rsrc .reloc '
sections=$("$objdump" -h "$dll" | awk '$1 ~ /^[0-9]+$/ {print $2}')
[[ -n $sections ]] || fail "no section headers found"
for section in $sections; do
  if [[ $section != .debug_* && $allowed != *" $section "* ]]; then
    fail "section $section is not one the DLL should have"
  fi
done
echo "sections: $(tr '\n' ' ' <<<"$sections")"

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
