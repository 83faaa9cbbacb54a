#!/usr/bin/env bash
# Builds the release twice from the working tree (scripts/release --worktree --no-checks), in two
# different folders, one after the other, the second from another current folder with another
# time zone and umask, and checks:
#  - the two zips are the same bytes (when not: which of their files differ);
#  - the zip is named after the project's version and holds exactly CHANGELOG.md, SHA256SUMS,
#    USER-GUIDE.txt, measure.dll and measure.dll.debug, in that (byte) order, each dated with the
#    last commit's time;
#  - SHA256SUMS holds the right sums of the four other files;
#  - measure.dll has no debug information and no symbols, its version resource is the project's
#    version, and a debugger finds its source lines in measure.dll.debug through its debug link;
#  - measure.dll.debug covers the plug-in's libraries, their sources named relative to the source
#    folder; neither file holds the name of a folder the release was built in;
#  - the guide and the changelog have Windows line ends.
# Usage: reproducible.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

release() {  # <name> <release arguments...>: the build's output goes to $tmp/<name>.log
  local name=$1 started=$SECONDS
  shift
  if ! "$root/scripts/release" --worktree --no-checks "$@" >"$tmp/$name.log" 2>&1; then
    cat "$tmp/$name.log"
    echo "FAIL: the $name release build failed"
    exit 1
  fi
  echo "$name release build: $((SECONDS - started)) s"
}
release first --work "$tmp/first" --out "$tmp/out-first"
mkdir -p "$tmp/elsewhere"
(cd "$tmp/elsewhere" && umask 0027 && TZ=Pacific/Chatham \
  release second --work "$tmp/second/a/longer/path" --out "$tmp/out-second")

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tmp/first/build/CMakeCache.txt")
file_version=$(sed -n 's/^MEASURE_FILE_VERSION:INTERNAL=//p' "$tmp/first/build/CMakeCache.txt")
name=measure-$version-win32.zip
for out in out-first out-second; do
  held=$(ls "$tmp/$out")
  [[ $held == "$name" ]] || fail "$out holds '$(tr '\n' ' ' <<<"$held")', not $name"
done
zip_one=$tmp/out-first/$name
zip_two=$tmp/out-second/$name
[[ -f $zip_one && -f $zip_two ]] || { echo "FAIL: no zip to compare"; exit 1; }

mkdir -p "$tmp/one" "$tmp/two"
python3 -m zipfile -e "$zip_one" "$tmp/one"
python3 -m zipfile -e "$zip_two" "$tmp/two"
if cmp -s "$zip_one" "$zip_two"; then
  echo "ok: the two zips are the same $(stat -c %s "$zip_one") bytes"
else
  fail "the two zips differ"
  for f in "$tmp"/one/*; do
    other=$tmp/two/${f##*/}
    cmp -s "$f" "$other" ||
      echo "  ${f##*/} differs: $(cmp -l "$f" "$other" 2>/dev/null | wc -l) bytes"
  done
fi

# The entries: names, order, dates (the zip format keeps local time without a zone, to two
# seconds; the release writes the commit's time in UTC).
epoch=$(git -C "$root" log -1 --format=%ct HEAD)
entries=$(python3 - "$zip_one" "$epoch" <<'PY'
import sys, time, zipfile
t = time.gmtime(int(sys.argv[2]))
want = (t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec - t.tm_sec % 2)
for info in zipfile.ZipFile(sys.argv[1]).infolist():
    print(info.filename, "commit-time" if info.date_time == want else info.date_time)
PY
)
expected=$'CHANGELOG.md commit-time\nSHA256SUMS commit-time\nUSER-GUIDE.txt commit-time'
expected+=$'\nmeasure.dll commit-time\nmeasure.dll.debug commit-time'
[[ $entries == "$expected" ]] ||
  fail "the zip's entries are"$'\n'"$entries"$'\n'"expected"$'\n'"$expected"

(cd "$tmp/one" && sha256sum --quiet --strict -c SHA256SUMS) || fail "SHA256SUMS does not match"
[[ $(awk '{print $2}' "$tmp/one/SHA256SUMS" | tr '\n' ' ') == \
  "CHANGELOG.md USER-GUIDE.txt measure.dll measure.dll.debug " ]] ||
  fail "SHA256SUMS covers: $(awk '{print $2}' "$tmp/one/SHA256SUMS" | tr '\n' ' ')"

dll=$tmp/one/measure.dll
debug=$tmp/one/measure.dll.debug
sections=$(i686-w64-mingw32-objdump -h "$dll" | awk '$1 ~ /^[0-9]+$/ {print $2}')
if grep -q '^\.debug' <<<"$sections"; then
  fail "measure.dll has debug sections: $(grep '^\.debug' <<<"$sections" | tr '\n' ' ')"
fi
[[ $(i686-w64-mingw32-nm "$dll" 2>&1) == *"no symbols"* ]] || fail "measure.dll has symbols"
bash "$root/tests/dll_version/check_version.sh" i686-w64-mingw32-objdump "$dll" "$file_version" ||
  fail "the version resource is not the project's version $file_version"

# The debug link: a debugger given measure.dll alone finds the line table in measure.dll.debug
# beside it (and only through the link: it checks the debug file's CRC-32 against the link's).
where=$(cd "$tmp/one" && gdb -nx -batch -ex 'info line pi_initialize' measure.dll 2>&1)
[[ $where == *'of "./plugin/exports.cpp" starts at address'* ]] ||
  fail "a debugger finds no line of pi_initialize through the debug link: $where"

# The plug-in's libraries have debug information too, each unit named relative to the sources.
units=$(i686-w64-mingw32-objdump --dwarf=info "$debug" 2>/dev/null | awk '/DW_AT_name/ {print $NF}')
for source in measure/measurement.cpp number_text/number_text.cpp settings/autosave.cpp; do
  grep -qxF "./$source" <<<"$units" || fail "measure.dll.debug has no unit ./$source"
done
for f in "$dll" "$debug"; do
  if grep -qaF "$tmp" "$f"; then
    fail "${f##*/} holds the build folder's name: $(grep -ao "${tmp}[[:print:]]*" "$f" | head -3)"
  fi
done

for f in USER-GUIDE.txt CHANGELOG.md; do
  [[ $(grep -c $'\r$' "$tmp/one/$f") == $(wc -l <"$tmp/one/$f") ]] ||
    fail "$f has lines without CR LF"
done
head -c 3 "$tmp/one/USER-GUIDE.txt" | cmp -s - <(printf '\xef\xbb\xbf') ||
  fail "USER-GUIDE.txt does not begin with the UTF-8 mark"

if ((failures)); then
  exit 1
fi
echo "ok: release $version is reproducible; $(stat -c %s "$dll") bytes of DLL," \
  "$(stat -c %s "$debug") of debug information, zip $(stat -c %s "$zip_one") bytes"
