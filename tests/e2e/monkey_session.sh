#!/usr/bin/env bash
# The random session (measure-host --monkey, host/monkey.h) under Wine, from a folder of its own
# (the settings file lives beside the host's program): a fixed seed and number of actions, every
# action checked. On a failure the host has printed the seed and the shortest failing prefix.
# Usage: monkey_session.sh <wine-run> <measure-host.exe> <measure.dll> <seed> <actions>
set -euo pipefail

seed=$4
actions=$5
source "$(dirname "$0")/../host_session.sh"
host_session "$@"

run_host --monkey "$seed" --actions "$actions" --plugin measure.dll
grep -hv '^#' "$folder/out.txt" "$folder/err.txt" || true
if ((status != 0)); then
  echo "FAIL: the random session ended with status $status"
  exit 1
fi
grep -q "^monkey: seed $seed: $actions actions in" "$folder/out.txt" ||
  { echo "FAIL: the session did not report its end"; exit 1; }
