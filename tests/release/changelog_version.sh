#!/usr/bin/env bash
# Checks that the changelog's top entry is the project's version: its first "## " heading
# begins with the version (as in "## 1.0.0 (2026-12-12)").
# Usage: changelog_version.sh <CHANGELOG.md> <version>
set -euo pipefail

changelog=$1
version=$2
[[ -f $changelog ]] || { echo "FAIL: $changelog does not exist"; exit 1; }
heading=$(grep -m 1 '^## ' "$changelog" || true)
top=$(awk '{print $2}' <<<"$heading")
if [[ $top != "$version" ]]; then
  echo "FAIL: the changelog's top entry is '${heading:-missing}', but the project's version is" \
    "$version: add an entry '## $version' at the top of $changelog"
  exit 1
fi
echo "ok: the changelog's top entry is $version"
