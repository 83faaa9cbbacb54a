#!/usr/bin/env bash
# Runs the host stand-in on the built plug-in under Wine and checks that it prints the name and
# the description the plug-in hands over at initialisation, each exactly, on a line of its own.
# Usage: host_loads_plugin.sh <wine-run> <measure-host.exe> <measure.dll>
set -euo pipefail

source "$(dirname "$0")/../host_session.sh"
host_session "$@"

run_host --plugin measure.dll
if ((status != 0)); then
  echo "FAIL: the host exited with $status"
  cat "$folder/out.txt" "$folder/err.txt"
  exit 1
fi
output=$(grep '^plugin ' "$folder/out.txt" || true)
expected=$'plugin name: Measure\nplugin description: Measure plugin (feet)'
if [[ $output != "$expected" ]]; then
  echo "FAIL: the host printed"
  echo "$output"
  echo "expected"
  echo "$expected"
  exit 1
fi
echo "$output"
