#!/usr/bin/env bash
# Checks that nothing test-only is linked into a built (unstripped) measure.dll, from its symbol
# table and its section headers (objdump -t -C, objdump -h):
#   - no symbol of the offscreen window system (namespace platform::offscreen: the window system
#     the native test build runs the framework on), of the tests' input driver (namespace drive,
#     tests/driver), of GoogleTest, or of the recorders the product's platform layer once carried
#     for tests (a log of message boxes, a beep counter, a metrics override) and the window
#     emulation the framework once carried;
#   - only the sections a mingw-w64 DLL of this kind has (code, data, exception tables, exports,
#     imports, resources, relocations, debug information).
# The symbol table must be there (an unstripped file) and name the product's own code, or the
# check would prove nothing.
# Usage: check_nothing_test_only.sh <objdump> <measure.dll>
set -euo pipefail

objdump=$1
dll=$2
problems=()

if [[ ! -f $dll ]]; then
  echo "FAIL: $dll does not exist"
  exit 1
fi
symbols=$("$objdump" -t -C "$dll")

# The symbol table is there and names the product's own code.
for own in 'plugin::Initialize' 'fw::TWinControl::HandleMessage' 'controls::spin_rules::ReadText'; do
  grep -qF -- "$own" <<<"$symbols" || problems+=("the symbol table does not name $own: is the file stripped?")
done

# Nothing test-only.
test_only='platform::offscreen::|(^|[^A-Za-z0-9_])drive::|testing::|gtest|MessageBoxCall|BeepCount|CountBeep|OverrideMetrics|MetricsOverride|Headless'
found=$(grep -E -- "$test_only" <<<"$symbols" | sed -E 's/^.*\) //' | sort -u || true)
[[ -z $found ]] || problems+=("test-only symbols in the DLL:"$'\n'"$(head -20 <<<"$found")")

# Only the sections such a DLL has.
allowed=' .text .data .rdata .eh_frame .pdata .xdata .bss .edata .idata .CRT .tls .rsrc .reloc '
sections=$("$objdump" -h "$dll" | awk '$1 ~ /^[0-9]+$/ {print $2}')
[[ -n $sections ]] || problems+=("no section headers found")
for section in $sections; do
  [[ $section == .debug_* || $allowed == *" $section "* ]] ||
    problems+=("section $section is not one the DLL should have")
done

if ((${#problems[@]} > 0)); then
  printf 'FAIL: %s\n' "${problems[@]}"
  exit 1
fi
echo "ok: $(grep -c '(sec' <<<"$symbols") symbols, none test-only; sections: $(tr '\n' ' ' <<<"$sections")"
