# Shared by the test scripts that drive the host stand-in under Wine; sourced, not run. With
# tests/checks.sh (fail, finish).
#
#   host_session WINE_RUN HOST DLL   takes the script's first three arguments into wine_run, host
#                                    and dll, and makes the host folder (host_folder)
#   host_folder                      a fresh folder, $folder, holding a copy of the host stand-in
#                                    (and of the plug-in, as measure.dll), so that a rebuild while
#                                    the test runs does not change what is tested; removed on exit
#   run_host ARGS...                 runs the host in $folder with the arguments; its output (carriage
#                                    returns removed) is in $output and $folder/out.txt, its error
#                                    stream in $folder/err.txt, its exit status in $status. Output
#                                    goes through files, not a pipe: Wine's helper processes may
#                                    keep a pipe open after the host is done.

source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

host_session() {
  wine_run=$1
  host=$2
  dll=$3
  host_folder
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
