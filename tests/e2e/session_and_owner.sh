#!/usr/bin/env bash
# What the desktop and the host do to the plug-in's window from outside:
#  - logoff: the system asks every top-level window whether the session may end and then tells
#    it that it ends, and may end the process without unloading anything. The window answers
#    without blocking, saves what the fields hold when it hears of the end, and saves once;
#  - the host closes its main window, the owner of the plug-in's window, while the window's
#    release is pending (posted, or waiting for the error box's loop to return): the window goes
#    with its owner, the release is not lost, the fields are saved then, and nothing is posted
#    to the host's own thread.
# Usage: session_and_owner.sh <wine-run> <measure-host.exe> <measure.dll>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../host_session.sh"
host_session "$@"

# run_script LINE...: runs the lines as a script, from a folder without measure.ini.
run_script() {
  rm -f "$folder/measure.ini"
  printf '%s\n' "$@" >"$folder/script.txt"
  run_host --plugin measure.dll --script script.txt
}
saved() { tr -d '\r' <"$folder/measure.ini" 2>/dev/null | head -1; }

run_script load initialize activate 'type distance 33' end-session terminate
((status == 0)) || fail "logoff: the host ended with status $status"
grep -q "would block the logoff" <<<"$output" && fail "logoff: a window blocked it"
[[ $(saved) == "1001->33" ]] || fail "logoff: the typed distance was not saved ($(saved))"

# Saved once: what is typed after the session's end (a process that was not ended after all) is
# not written when the window goes.
run_script load initialize activate 'type distance 33' end-session 'type distance 44' finalize \
  pump unload
((status == 0)) || fail "logoff, then the release: the host ended with status $status"
[[ $(saved) == "1001->33" ]] || fail "logoff, then the release: saved again ($(saved))"

owner_cases=(
  "posted:finalize destroy-main-window pump"
  "waiting:in-loop-box-finalize,pump,destroy-main-window pump"
)
for entry in "${owner_cases[@]}"; do
  name=${entry%%:*}
  read -r -a steps <<<"${entry#*:}"
  steps=("${steps[@]/in-loop-box-/in-loop box }")
  run_script load initialize activate 'type distance 55' "${steps[@]}" show settings
  ((status == 0)) || fail "owner closed, release $name: the host ended with status $status"
  grep -qxF "window: none" <<<"$output" || fail "owner closed, release $name: the window stayed"
  grep -qxF "  1001->55" <<<"$output" ||
    fail "owner closed, release $name: not saved before the library was unloaded"
  grep -q "posted to the host's thread" <<<"$output" &&
    fail "owner closed, release $name: a message was posted to the host's thread"
done

finish
