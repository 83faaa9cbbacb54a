#!/usr/bin/env bash
# The reference window that scripts/bench times the plug-in against must be the plug-in's window:
# the host stand-in drives both through the same session (first showing, typing, a click, closing
# and showing again) and they must print the same description at each step (window classes and
# their styles, styles, extended styles, places, sizes, texts, fonts, the fields' text areas, the
# focus) and give the same results and the same screenshots, pixel for pixel.
# When the plug-in's window changes, bench/reference must change with it.
# Usage: reference_window.sh <wine-run> <measure-host.exe> <measure.dll> <measure_reference.dll>
set -euo pipefail

wine_run=$1
host=$2
plugin=$3
reference=$4

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cat >"$folder/script.txt" <<'SCRIPT'
load
initialize
activate
describe
screenshot first.bmp
type distance 20
type fov 150
click
describe
screenshot clicked.bmp
close
activate
describe
finalize
pump
show
unload
SCRIPT

# Each from a folder of its own, without a settings file: both start from the stored values.
for name in plugin reference; do
  dll=$plugin
  [[ $name == reference ]] && dll=$reference
  mkdir "$folder/$name"
  cp "$host" "$folder/$name/measure-host.exe"
  status=0
  # Into files, not a pipe: Wine's helper processes may keep a pipe open after the host is done.
  (cd "$folder/$name" && "$wine_run" ./measure-host.exe --plugin "$dll" --script ../script.txt \
    </dev/null >out.txt 2>err.txt) || status=$?
  if ((status != 0)); then
    echo "FAIL: the host exited with $status on the $name"
    tr -d '\r' <"$folder/$name/out.txt"
    cat "$folder/$name/err.txt"
    exit 1
  fi
  # The description the library gives of itself is its own.
  tr -d '\r' <"$folder/$name/out.txt" | grep -v '^plugin description: ' >"$folder/$name.txt"
done

failures=0
if ! diff -u "$folder/plugin.txt" "$folder/reference.txt"; then
  echo "FAIL: the reference window differs from the plug-in's (- plug-in, + reference)"
  failures=1
fi
grep -qxF 'result: "L = 6.9282"' "$folder/plugin.txt" ||
  { echo "FAIL: the plug-in's click gave no 'L = 6.9282'"; failures=1; }
[[ $(grep -c '^TForm1: ' "$folder/plugin.txt") -eq 3 ]] ||
  { echo "FAIL: the window was not described three times"; failures=1; }
for shot in first clicked; do
  [[ $(head -c 2 "$folder/plugin/$shot.bmp") == BM ]] ||
    { echo "FAIL: no screenshot $shot of the plug-in"; failures=1; continue; }
  cmp -s "$folder/plugin/$shot.bmp" "$folder/reference/$shot.bmp" ||
    { echo "FAIL: the screenshots '$shot' differ"; failures=1; }
done
cat "$folder/plugin.txt"
exit "$failures"
