#!/usr/bin/env bash
# The host stand-in opens picture files that ImageMagick makes (a PNG, a JPEG, a GIF, a TIFF, a
# BMP, and a PNG larger than any screen) through its script command "open", and the real plug-in
# measures on them with the picture's own width in pixels. A damaged PNG, a text file named like
# a picture and a missing file are refused, each with its message; the host then has no image
# open (command 16 answers 0, and Calculate says "No images opened inside Velicore"), and the
# next good picture opens and measures as before.
# Usage: open_pictures.sh <wine-run> <measure-host.exe> <measure.dll>
set -euo pipefail
source "$(dirname "$0")/../checks.sh"

wine_run=$1
host=$2
dll=$3

command -v convert >/dev/null || {
  echo "FAIL: ImageMagick's convert is missing (scripts/test installs it)"
  exit 1
}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$host" "$folder/measure-host.exe"
cd "$folder"

# 8 bits per channel, as cameras and most programs write them.
convert -size 640x480 -depth 8 gradient:navy-orange photo.png
convert -size 800x600 -depth 8 plasma:fractal -quality 85 photo.jpg
convert -size 320x200 xc:orange chart.gif
convert -size 300x100 -depth 8 xc:purple chart.tif
convert -size 200x150 xc:white -type TrueColor BMP3:chart.bmp
convert -size 4000x3000 -depth 8 gradient:white-black large.png
head -c "$(($(stat -c %s photo.png) / 2))" photo.png >damaged.png
echo "a shopping list, not a picture" >notes.png

cat >script.txt <<'EOF'
load
initialize
activate
type distance 15.5
type fov 45.5
open photo.png
points 100,300 200,300
click
open photo.jpg
points 100,300 200,300
click
open chart.gif
open chart.tif
open chart.bmp
open large.png
points 0,2999 1000,2999
click
open damaged.png
click
open notes.png
open missing.jpg
click
open photo.png
points 100,300 200,300
click
finalize
pump
unload
EOF

status=0
# Into files, not a pipe: Wine's helper processes may keep a pipe open after the host is done.
"$wine_run" ./measure-host.exe --plugin "$dll" --script script.txt \
  </dev/null >out.txt 2>err.txt || status=$?
output=$(tr -d '\r' <out.txt)
((status == 0)) || fail "the host exited with $status: $(cat err.txt)"

# The lines of the output from the one that is `$1` up to the next command ("> ...").
after() {
  awk -v start="$1" '$0 == start { on = 1; next } on && /^> / { exit } on' <<<"$output"
}
expect() {  # expect <command> <line that follows it>
  grep -qxF -- "$2" <<<"$(after "> $1")" || fail "after '$1' no line '$2'"
}

expect "open photo.png" "image: 640 x 480"
expect "open photo.jpg" "image: 800 x 600"
expect "open chart.gif" "image: 320 x 200"
expect "open chart.tif" "image: 300 x 100"
expect "open chart.bmp" "image: 200 x 150"
expect "open large.png" "image: 4000 x 3000"
expect "open damaged.png" "cannot open damaged.png: the PNG picture is damaged or incomplete"
expect "open notes.png" "cannot open notes.png: it is not a BMP, PNG, JPEG, GIF or TIFF picture"
expect "open missing.jpg" "cannot open missing.jpg: there is no such file"

# Each click: what the host served and what the plug-in showed. L = 2 D tan(F / 2) p / W with
# D = 15.5, F = 45.5 degrees: 12.9993... p / W.
clicks=$(awk '/^> click$/ { n++; print "click " n; next } n && /^host: command (16|1) |^result: |^message box / { print }' <<<"$output")
expected_clicks=$(cat <<'EOF'
click 1
host: command 16 (4096) -> 1: image
host: command 1 (image 1) -> 1: width 640, height 480
result: "L = 2.0312"
click 2
host: command 16 (4096) -> 1: image
host: command 1 (image 1) -> 1: width 800, height 600
result: "L = 1.6249"
click 3
host: command 16 (4096) -> 1: image
host: command 1 (image 1) -> 1: width 4000, height 3000
result: "L = 3.2498"
click 4
host: command 16 (4096) -> 0: no image open
message box "Error": "No images opened inside Velicore"
result: "L = 3.2498"
click 5
host: command 16 (4096) -> 0: no image open
message box "Error": "No images opened inside Velicore"
result: "L = 3.2498"
click 6
host: command 16 (4096) -> 1: image
host: command 1 (image 1) -> 1: width 640, height 480
result: "L = 2.0312"
EOF
)
[[ $clicks == "$expected_clicks" ]] ||
  fail "the clicks went otherwise:"$'\n'"$(diff <(echo "$expected_clicks") <(echo "$clicks"))"

if ((failures)); then
  echo "$output"
  exit 1
fi
echo "$output"
