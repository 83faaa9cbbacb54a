#!/usr/bin/env bash
# Checks the version resource of a built measure.dll against the project's version: the resource
# directory holds a version resource (type 16); its fixed part gives the file and product
# version numbers, and its string table the file description "Measure plugin (feet)", a product
# name, the original file name and the file and product versions as text (the strings are
# UTF-16, read with strings -el; each value follows its key).
# Usage: check_version.sh <objdump> <measure.dll> <version, four numbers: 1.2.3.4>
set -euo pipefail

objdump=$1
dll=$2
expected=$3
source "$(dirname "$0")/../checks.sh"

require_file "$dll"
if ! [[ $expected =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]]; then
  echo "FAIL: '$expected' is no file version"
  exit 1
fi
resources=$("$objdump" -p "$dll" | sed -n '/^The .rsrc Resource Directory section:/,$p')
grep -q 'Type Table' <<<"$resources" || fail "no resource directory"
# The first level of the directory names the resource types; 16 (0x10) is RT_VERSION.
grep -qE '^0[0-9a-f]+ +Entry: ID: 0x0*10,' <<<"$resources" || fail "no version resource (type 16)"

# The fixed part (VS_FIXEDFILEINFO) begins with the signature FEEF04BD and its structure version;
# then come the file version and the product version, each as two 32-bit words, most
# significant first, of two 16-bit numbers each, the higher half first.
fixed=$(python3 - "$dll" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
at = data.find(struct.pack("<I", 0xFEEF04BD))
if at < 0:
    sys.exit("no fixed version information")
file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<4I", data, at + 8)
def text(ms, ls):
    return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
print(text(file_ms, file_ls), text(product_ms, product_ls))
PY
) || fail "the fixed version information could not be read"
read -r file_numbers product_numbers <<<"$fixed"
[[ ${file_numbers:-} == "$expected" ]] ||
  fail "the file version numbers are '${file_numbers:-}', not $expected"
[[ ${product_numbers:-} == "$expected" ]] ||
  fail "the product version numbers are '${product_numbers:-}', not $expected"

text=$(strings -el "$dll")
value_of() {  # <key>: the string after the key
  awk -v key="$1" 'found {print; exit} $0 == key {found = 1}' <<<"$text"
}
[[ $(value_of FileDescription) == "Measure plugin (feet)" ]] ||
  fail "FileDescription is '$(value_of FileDescription)'"
[[ $(value_of FileVersion) == "$expected" ]] ||
  fail "FileVersion is '$(value_of FileVersion)', not $expected"
[[ $(value_of ProductVersion) == "$expected" ]] ||
  fail "ProductVersion is '$(value_of ProductVersion)', not $expected"
[[ -n $(value_of ProductName) ]] || fail "no ProductName"
[[ $(value_of OriginalFilename) == measure.dll ]] || fail "OriginalFilename is '$(value_of OriginalFilename)'"

finish
echo "ok: version resource: $(value_of FileDescription), version $(value_of FileVersion)," \
  "product $(value_of ProductName)"
