# Shared by the test scripts that drive the host stand-in under Wine; sourced, not run. The script
# has taken its first three arguments into wine_run, host and dll first.
#
#   host_folder                      a fresh folder, $folder, holding a copy of the host stand-in
#                                    (and of the plug-in, as measure.dll), so that a rebuild while
#                                    the test runs does not change what is tested; removed on exit
#   run_host ARGS...                 runs the host in $folder with the arguments; its output (carriage
#                                    returns removed) is in $output and $folder/out.txt, its error
#                                    stream in $folder/err.txt, its exit status in $status. Output
#                                    goes through files, not a pipe: Wine's helper processes may
#                                    keep a pipe open after the host is done.
#   fail MESSAGE                     prints and counts a failure
#   finish                           exits 1 when anything failed

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

finish() {
  if ((failures)); then
    echo "$failures failures"
    exit 1
  fi
}

host_folder() {
  folder=$(mktemp -d)
  # shellcheck disable=SC2064  # the folder is fixed now
  trap "rm -rf '$folder'" EXIT
  cp "$host" "$folder/measure-host.exe"
  cp "$dll" "$folder/measure.dll"
}

run_host() {
  status=0
  (cd "$folder" && "$wine_run" ./measure-host.exe "$@" </dev/null >"$folder/raw.txt" \
    2>"$folder/err.txt") || status=$?
  tr -d '\r' <"$folder/raw.txt" >"$folder/out.txt"
  output=$(cat "$folder/out.txt")
}
