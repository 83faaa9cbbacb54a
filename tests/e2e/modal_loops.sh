#!/usr/bin/env bash
# A host that finalises and unloads the plug-in from inside one of the plug-in's modal loops: a
# host timer dispatched by the error box's loop, the result's copy menu's, the distance field's
# own context menu's, the move loop of the window's caption, its system menu's or one of the field
# of view's dialogs' does the steps,
# and then the loop ends as the user ends it. In every case the host survives and ends normally;
# once the loop has ended and the host's loop has run, the window is gone and, when the host
# unloaded the plug-in, so is its module; the distance typed before is saved, and the next load
# shows it.
# Usage: modal_loops.sh <wine-run> <measure-host.exe> <measure.dll>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../host_session.sh"
host_session "$@"

# loop | steps inside it | the module after the loop and the host's loop
cases=(
  "box finalize,unload gone"
  "menu finalize,unload gone"
  "field-menu finalize,unload gone"
  "move finalize,unload gone"
  "system-menu finalize,unload gone"
  "length-dialog finalize,unload gone"
  "lens-dialog finalize,unload gone"
  "length-dialog unload gone"
  "lens-dialog finalize mapped"
  "box unload gone"
  "move unload gone"
  "menu finalize mapped"
  "field-menu finalize,unload,load,initialize mapped"
)

for entry in "${cases[@]}"; do
  read -r loop steps module <<<"$entry"
  name="$loop: $steps"
  rm -f "$folder/measure.ini"
  printf '%s\n' load initialize activate 'type distance 21.5' "in-loop $loop $steps" \
    pump 'wait 300' module show settings load initialize activate show finalize pump unload \
    'wait 300' module >"$folder/loop.txt"
  status=0
  # A host that runs unmapped code may crash or hang: it is given a minute.
  (cd "$folder" && timeout -k 10 60 "$wine_run" ./measure-host.exe --plugin measure.dll \
    --script loop.txt </dev/null >"$folder/raw.txt" 2>"$folder/err.txt") || status=$?
  output=$(tr -d '\r' <"$folder/raw.txt")
  if ((status != 0)); then
    fail "$name: the host ended with status $status"
    tail -5 <<<"$output"
    continue
  fi
  grep -qxF "loop ended" <<<"$output" || fail "$name: the steps did not run inside the loop"
  after_loop=$(sed -n '/^> module$/,$p' <<<"$output")
  [[ $(sed -n 2p <<<"$after_loop") == "plug-in module: $module" ]] ||
    fail "$name: after the loop the module is not $module"
  grep -qxF "window: none" <<<"$output" || fail "$name: the window is still there"
  grep -qxF "  1001->21.5" <<<"$output" || fail "$name: the typed distance was not saved"
  [[ $(grep -c '^  "Distance" field: "21.5"$' <<<"$output") -ge 1 ]] ||
    fail "$name: the next load does not show the saved distance"
  [[ $(tail -1 <<<"$output") == "plug-in module: gone" ]] ||
    fail "$name: the module stayed after the last unload"
done

finish
