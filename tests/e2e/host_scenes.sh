#!/usr/bin/env bash
# Runs the host stand-in on the built plug-in under Wine, from a folder of its own (the settings
# file lives beside the host's program):
#  - the default scene, twice, checking what it prints: the name and description, the window
#    with its first values, "L = 1.2999" after the click, the window hidden by closing and back
#    after the next activation, gone after the release, the settings file's four lines; and that
#    a screenshot of the window was saved;
#  - a host that ends its process with the window alive, without unloading the plug-in, from the
#    window's thread and from another one: the fields are saved all the same, and the process
#    ends normally;
#  - a host in a folder that refuses new files, with and without a writable measure.ini in it;
#  - a host whose program path ends in half a double-byte character, under code page 932.
# Usage: host_scenes.sh <wine-run> <measure-host.exe> <measure.dll>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../host_session.sh"
host_session "$@"
protected=$(mktemp -d)
trap 'rm -rf "$folder" "$protected"' EXIT

for run in 1 2; do
  run_host --plugin measure.dll --screenshot shot.bmp
  if ((status != 0)); then
    fail "run $run: the host exited with $status"
    cat "$folder/err.txt"
  fi
  expect_line() {
    grep -qxF -- "$1" <<<"$output" || fail "run $run: no line '$1'"
  }
  expect_line "plugin name: Measure"
  expect_line "plugin description: Measure plugin (feet)"
  expect_line '  "Distance" field: "15.5"'
  expect_line '  "Field of view (°)" field: "45.5"'
  expect_line 'result: "L = 1.2999"'
  expect_line "window: none"
  expect_line "settings file measure.ini:"
  grep -q '^window: "Measure plug-in", hidden, .* client 191 x 88$' <<<"$output" ||
    fail "run $run: the window was not hidden by closing"
  [[ $(grep -c '^window: "Measure plug-in", visible, .* client 191 x 88$' <<<"$output") -eq 2 ]] ||
    fail "run $run: the window was not shown twice"
  settings=$(sed -n '/^settings file measure.ini:$/,$p' <<<"$output" | tail -n +2)
  [[ $settings == $'  1001->15.5\n  1002->45.5\n  9990->0\n  9991->' ]] ||
    fail "run $run: settings lines are"$'\n'"$settings"
  [[ $(tr -d '\r' <"$folder/measure.ini") == $'1001->15.5\n1002->45.5\n9990->0\n9991->' ]] ||
    fail "run $run: measure.ini beside the host holds something else"
  [[ $(head -c 2 "$folder/shot.bmp") == BM ]] || fail "run $run: no screenshot"
  if grep -q "message box" <<<"$output"; then
    fail "run $run: a message box appeared"
  fi
done

echo "$output"

printf '%s\n' load initialize activate 'type distance 77' exit >"$folder/exit.txt"
run_host --plugin measure.dll --script exit.txt
((status == 0)) || fail "ending the process with the window alive: exit status $status"
[[ $(tr -d '\r' <"$folder/measure.ini") == $'1001->77\n1002->45.5\n9990->0\n9991->' ]] ||
  fail "ending the process with the window alive did not save the fields: $(cat "$folder/measure.ini")"

# The same, ended by a thread other than the window's: the window's thread is stopped before the
# library hears of the end, so its windows can no longer be asked for their texts; the values the
# fields held are saved all the same.
printf '%s\n' load initialize activate 'type distance 12.5' 'type fov 33' exit-from-thread \
  >"$folder/exit-thread.txt"
rm -f "$folder/measure.ini"
run_host --plugin measure.dll --script exit-thread.txt
((status == 0)) || fail "ending the process from another thread: exit status $status"
[[ $(tr -d '\r' <"$folder/measure.ini") == $'1001->12.5\n1002->33\n9990->0\n9991->' ]] ||
  fail "ending the process from another thread saved: $(cat "$folder/measure.ini")"

# A host installed in a folder that refuses new files while measure.ini in it is writable (a
# protected program folder): the save writes the file in place. With no measure.ini there, nothing
# can be saved and nothing is created. The folder is made immutable (chattr +i), which refuses
# root too. Inside the 32-bit lane's namespace that is not allowed; there the folder is made
# read-only and the host runs without the power to override permissions, and so does the Wine
# server, which opens files for its programs: the server of the lane is let end first, and the
# one the host starts is let end afterwards.
protect() {
  if chattr +i "$protected" 2>/dev/null; then
    immutable=1
  else
    immutable=0
    chmod a-w "$protected"
  fi
}
unprotect() {
  ((immutable)) && chattr -i "$protected"
  chmod u+w "$protected"
}
# False when the server does not end (one started to stay, as scripts/test's 64-bit lane does).
wait_for_wine_server() {
  (
    source "$here/../../scripts/common.sh"
    [[ $(basename "$wine_run") == wine32-run ]] && use_wow64_prefix
    timeout 60 "$WINESERVER" -w
  )
}
run_protected() {
  if ((immutable || EUID != 0)); then
    "$@"
    return
  fi
  if ! wait_for_wine_server; then
    echo "SKIP: the folder is only read-only, and the Wine server (which would write it) stays"
    return 99
  fi
  local status=0
  setpriv --bounding-set -dac_override,-dac_read_search -- "$@" || status=$?
  wait_for_wine_server
  return "$status"
}
immutable=0
trap 'unprotect 2>/dev/null; rm -rf "$folder" "$protected"' EXIT
printf '%s\n' load initialize activate 'type distance 12.5' finalize pump unload >"$folder/save.txt"
cp "$host" "$protected/measure-host.exe"
for existing in yes no; do
  rm -f "$protected/measure.ini"
  if [[ $existing == yes ]]; then
    printf '1001->1\r\n1002->45.5\r\n9990->0\r\n9991->\r\n' >"$protected/measure.ini"
  fi
  protect
  status=0
  (cd "$protected" && run_protected "$wine_run" ./measure-host.exe --plugin "$dll" \
    --script "$folder/save.txt" </dev/null >"$folder/out.txt" 2>"$folder/err.txt") || status=$?
  unprotect
  ((status == 99)) && break
  what="a folder that refuses new files ($( ((immutable)) && echo immutable || echo read-only)), measure.ini $existing"
  ((status == 0)) || fail "$what: exit status $status"
  entries=$(ls -A "$protected" | tr '\n' ' ')
  if [[ $existing == yes ]]; then
    [[ $(tr -d '\r' <"$protected/measure.ini") == $'1001->12.5\n1002->45.5\n9990->0\n9991->' ]] ||
      fail "$what: measure.ini holds $(cat "$protected/measure.ini")"
    [[ $entries == "measure-host.exe measure.ini " ]] || fail "$what: left $entries"
  else
    [[ $entries == "measure-host.exe " ]] || fail "$what: left $entries"
  fi
done

# The host's program in a path whose last "\" is the second byte of a double-byte character,
# under the ANSI code page 932 (tests/settings/with_double_byte_code_page.sh): named "表.exe", it
# is handed to the plug-in as the bytes 0x95 0x5C before ".exe". The settings file must be read
# from and written to the program's folder as "measure.ini", not under a name or in a folder
# made from half a character.
japanese=$(mktemp -d)
trap 'unprotect 2>/dev/null; rm -rf "$folder" "$protected" "$japanese"' EXIT
program="表.exe"
cp "$host" "$japanese/$program"
printf '1001->20\r\n1002->45.5\r\n9990->0\r\n9991->\r\n' >"$japanese/measure.ini"
printf '%s\n' codepage load initialize activate show 'type distance 12.5' finalize pump unload \
  >"$folder/japanese.txt"
status=0
(cd "$japanese" && bash "$here/../settings/with_double_byte_code_page.sh" \
  "$wine_run" "./$program" --plugin "$dll" --script "$folder/japanese.txt" \
  </dev/null >"$folder/out.txt" 2>"$folder/err.txt") || status=$?
output=$(tr -d '\r' <"$folder/out.txt")
((status == 0)) || fail "code page 932: the host exited with $status: $(cat "$folder/err.txt")"
grep -qxF "ANSI code page: 932" <<<"$output" || fail "code page 932 was not in force"
grep -qxF '  "Distance" field: "20"' <<<"$output" ||
  fail "code page 932: measure.ini was not read from the program's folder"
[[ $(tr -d '\r' <"$japanese/measure.ini") == $'1001->12.5\n1002->45.5\n9990->0\n9991->' ]] ||
  fail "code page 932: measure.ini in the folder holds $(cat "$japanese/measure.ini")"
entries=$(cd "$japanese" && ls -A | tr '\n' ' ')
[[ $entries == "measure.ini $program " ]] || fail "code page 932: the folder holds $entries"

((failures == 0)) || tr -d '\r' <"$folder/out.txt"
finish
