#!/usr/bin/env bash
# The measure window's layout as the host stand-in reports it from outside (window class,
# caption, sizes, styles; every child window's class, place, size, text and font) after the first
# activation, compared with the checked-in expected layout.
# Usage: window_layout.sh <wine-run> <measure-host.exe> <measure.dll> <expected layout file>
set -euo pipefail

expected=$4
source "$(dirname "$0")/../host_session.sh"
host_session "$@"

printf '%s\n' load initialize activate layout finalize pump unload >"$folder/script.txt"
run_host --plugin measure.dll --script script.txt
if ((status != 0)); then
  echo "FAIL: the host exited with $status"
  echo "$output"
  cat "$folder/err.txt"
  exit 1
fi
sed -n '/^layout: /,/^> /p' "$folder/out.txt" | sed '$d' >"$folder/layout.txt"
if ! diff -u "$expected" "$folder/layout.txt"; then
  echo "FAIL: the window's layout differs from $expected (- expected, + seen)"
  exit 1
fi
cat "$folder/layout.txt"
