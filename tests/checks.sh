# Shared by the test scripts that make several checks and report every failure before they exit;
# sourced, not run.
#
#   fail MESSAGE         prints and counts a failure
#   finish               exits 1, saying how many, when anything failed
#   require_file FILE    exits 1 at once when FILE does not exist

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

require_file() {
  [[ -f $1 ]] || {
    echo "FAIL: $1 does not exist"
    exit 1
  }
}
