#!/usr/bin/env bash
# The host's program in a path whose last "\" is the second byte of a double-byte character,
# under the ANSI code page 932 (run through tests/settings/with_double_byte_code_page.sh): the
# host stand-in is named "表.exe", which the system hands the plug-in as the bytes 0x95 0x5C
# before ".exe". The settings file must be read from and written to the program's folder as
# "measure.ini", not under a name or folder made from half a character.
# Usage: host_double_byte_path.sh <wine-run> <measure-host.exe> <measure.dll>
set -euo pipefail

wine_run=$1
host=$2
dll=$3

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
program="表.exe"
cp "$host" "$folder/$program"
printf '1001->20\r\n1002->45.5\r\n9990->0\r\n9991->\r\n' >"$folder/measure.ini"
printf '%s\n' codepage load initialize activate show 'type distance 12.5' finalize pump unload \
  >"$folder/script.txt"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

status=0
# Into files, not a pipe: Wine's helper processes may keep a pipe open after the host is done.
(cd "$folder" && "$wine_run" "./$program" --plugin "$dll" --script script.txt \
  </dev/null >"$folder/out.txt" 2>"$folder/err.txt") || status=$?
output=$(tr -d '\r' <"$folder/out.txt")
((status == 0)) || fail "the host exited with $status: $(cat "$folder/err.txt")"
grep -qxF "ANSI code page: 932" <<<"$output" || fail "not under code page 932"
grep -qxF '  "Distance" field: "20"' <<<"$output" || fail "measure.ini was not read from the folder"
[[ $(tr -d '\r' <"$folder/measure.ini") == $'1001->12.5\n1002->45.5\n9990->0\n9991->' ]] ||
  fail "measure.ini in the folder holds $(cat "$folder/measure.ini")"
entries=$(cd "$folder" && ls -A | tr '\n' ' ')
[[ $entries == "err.txt measure.ini out.txt script.txt $program " ]] ||
  fail "the folder holds $entries"

if ((failures)); then
  echo "$output"
  exit 1
fi
