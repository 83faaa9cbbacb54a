#!/usr/bin/env bash
# The random session (measure-host --monkey, host/monkey.h) under Wine, from a folder of its own
# (the settings file lives beside the host's program): a fixed seed and number of actions, every
# action checked. On a failure the host has printed the seed and the shortest failing prefix.
# Usage: monkey_session.sh <wine-run> <measure-host.exe> <measure.dll> <seed> <actions>
set -euo pipefail

wine_run=$1
host=$2
dll=$3
seed=$4
actions=$5

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$host" "$folder/measure-host.exe"
status=0
# Into a file, not a pipe: Wine's helper processes may keep a pipe open after the host is done.
(cd "$folder" && "$wine_run" ./measure-host.exe --monkey "$seed" --actions "$actions" \
  --plugin "$dll" </dev/null >"$folder/out.txt" 2>&1) || status=$?
tr -d '\r' <"$folder/out.txt" | grep -v '^#' || true
if ((status != 0)); then
  echo "FAIL: the random session ended with status $status"
  exit 1
fi
grep -q "^monkey: seed $seed: $actions actions in" "$folder/out.txt" ||
  { echo "FAIL: the session did not report its end"; exit 1; }
