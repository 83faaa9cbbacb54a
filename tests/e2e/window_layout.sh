#!/usr/bin/env bash
# The measure window's layout as the host stand-in reports it from outside (window class,
# caption, sizes, styles; every child window's class, place, size, text and font) after the first
# activation, compared with the checked-in expected layout.
# Usage: window_layout.sh <wine-run> <measure-host.exe> <measure.dll> <expected layout file>
set -euo pipefail

wine_run=$1
host=$2
dll=$3
expected=$4

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$host" "$folder/measure-host.exe"
printf '%s\n' load initialize activate layout finalize pump unload >"$folder/script.txt"
status=0
(cd "$folder" && "$wine_run" ./measure-host.exe --plugin "$dll" --script script.txt \
  </dev/null >"$folder/out.txt" 2>"$folder/err.txt") || status=$?
if ((status != 0)); then
  echo "FAIL: the host exited with $status"
  tr -d '\r' <"$folder/out.txt"
  cat "$folder/err.txt"
  exit 1
fi
tr -d '\r' <"$folder/out.txt" | sed -n '/^layout: /,/^> /p' | sed '$d' >"$folder/layout.txt"
if ! diff -u "$expected" "$folder/layout.txt"; then
  echo "FAIL: the window's layout differs from $expected (- expected, + seen)"
  exit 1
fi
cat "$folder/layout.txt"
