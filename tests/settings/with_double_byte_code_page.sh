#!/usr/bin/env bash
# Runs a command with the ANSI code page 932 (Japanese, double-byte) for the Windows programs it
# starts under Wine: Wine takes the code page from the locale of the process, here ja_JP.UTF-8
# (file names stay UTF-8). The locale is compiled into a folder of this run's own (LOCPATH), so
# nothing on the machine changes. Needs localedef and the ja_JP locale source (Debian package
# "locales"); without them the command does not run and the test fails.
# Usage: with_double_byte_code_page.sh <command> [arguments...]
set -uo pipefail
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
if ! localedef -i ja_JP -f UTF-8 "$locales/ja_JP.UTF-8" >/dev/null 2>&1 &&
  [[ ! -d $locales/ja_JP.UTF-8 ]]; then
  echo "with_double_byte_code_page.sh: cannot make the locale ja_JP.UTF-8 (package locales)" >&2
  exit 1
fi
LOCPATH=$locales LC_ALL=ja_JP.UTF-8 "$@"
