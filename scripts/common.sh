# Shared by the project's scripts: machine set-up, the Wine environment and the builds.
# Sourced, not run.

MEASURE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
MEASURE_PACKAGES="g++-mingw-w64-i686-win32 g++-mingw-w64-x86-64-win32 mingw-w64-i686-dev
  mingw-w64-x86-64-dev wine64 xvfb xauth imagemagick cmake g++ googletest libgtest-dev libbenchmark-dev valgrind
  clang clang-tidy clang-format libclang-rt-14-dev python3 gdb locales"

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX="${MEASURE_WINEPREFIX:-$HOME/.cache/measure-wine64}"
export WINESERVER=/usr/lib/wine/wineserver64
MEASURE_WINE=/usr/lib/wine/wine64

log() { printf '== %s\n' "$*" >&2; }

# Installs the Debian packages that are missing; does nothing when all are present.
ensure_packages() {
  local missing=()
  for p in $MEASURE_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    log "installing ${missing[*]}"
    local sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# Creates the 64-bit Wine prefix once, outside the repository.
# Windows are left unmanaged: with no window manager under Xvfb, managed windows take about two
# seconds to appear and go (a message box each time).
ensure_wine_prefix() {
  if [[ -f "$WINEPREFIX/.measure-ready" ]]; then
    return
  fi
  if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    log "creating the Wine prefix $WINEPREFIX (once)"
    mkdir -p "$(dirname "$WINEPREFIX")"
  fi
  xvfb-run -a sh -c "$MEASURE_WINE wineboot -i >/dev/null 2>&1;
    $MEASURE_WINE reg add 'HKCU\\Software\\Wine\\X11 Driver' /v Managed /d N /f >/dev/null 2>&1;
    $WINESERVER -w" </dev/null
  touch "$WINEPREFIX/.measure-ready"
}

# ---------------------------------------------------------------------------------------------
# The 32-bit lane: the shipped i686 DLL and its test programs run under 32-bit Wine. This
# machine's CPU has no 32-bit mode, so Wine's 32-bit loader runs under qemu-i386 user-mode
# emulation, while the wine server and Wine's 64-bit services run natively. Wine starts 32-bit
# processes itself, so i386 ELF files are handed to qemu through binfmt_misc, registered only
# inside a private user, mount and PID namespace that scripts/in-i386-namespace makes around each
# 32-bit run; nothing system-wide changes.

MEASURE_WINE32=/usr/lib/wine/wine
MEASURE_QEMU_I386=/usr/bin/qemu-i386-static
MEASURE_WOW64_PREFIX="${MEASURE_WOW64_PREFIX:-$HOME/.cache/measure-wow64}"

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

apt_install() {
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}

# The URIs of the machine's own Debian archive (the one that serves the release's main suite),
# read from its apt sources in either format. Nothing else is taken from them.
debian_archive_uris() {
  local codename=$1 f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $f ]] || continue
    awk -v c="$codename" '$1 == "deb" {
        i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
        if ($(i + 1) == c) print $i }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f $f ]] || continue
    awk -v c="$codename" 'BEGIN { RS = ""; FS = "\n" }
      function has(list, word,   n, w, j) {
        n = split(list, w, /[ \t]+/); for (j = 1; j <= n; j++) if (w[j] == word) return 1; return 0 }
      { uris = ""; suites = ""; types = ""
        for (i = 1; i <= NF; i++) {
          line = $i
          if (sub(/^URIs:[ \t]*/, "", line)) uris = line
          else if (sub(/^Suites:[ \t]*/, "", line)) suites = line
          else if (sub(/^Types:[ \t]*/, "", line)) types = line }
        if (has(types, "deb") && has(suites, c)) {
          n = split(uris, u, /[ \t]+/); for (j = 1; j <= n; j++) if (u[j] != "") print u[j] } }' "$f"
  done
}

# The major version of the installed qemu-i386 user-mode emulator, or 0.
qemu_i386_major() {
  local v
  v=$("$MEASURE_QEMU_I386" --version 2>/dev/null | sed -n 's/.*version \([0-9]*\)\..*/\1/p' | head -1)
  echo "${v:-0}"
}

# qemu-i386 8 or later: Debian 12's qemu 7.2 ignores MAP_FIXED_NOREPLACE, and Wine's reservation
# of its address space then takes about 55 s per 32-bit process; bookworm-backports has qemu 10.
ensure_qemu_i386() {
  (($(qemu_i386_major) >= 8)) && return
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  local list=/etc/apt/sources.list.d/measure-backports.sources
  if [[ -n $codename && ! -f $list ]]; then
    local uris
    uris=$(debian_archive_uris "$codename" | grep -v -- '-security' | sort -u | tr '\n' ' ')
    if [[ -n ${uris// /} ]]; then
      log "adding $codename-backports from the machine's own Debian archive"
      printf 'Types: deb\nURIs: %s\nSuites: %s-backports\nComponents: main\nSigned-By: %s\n' \
        "${uris% }" "$codename" /usr/share/keyrings/debian-archive-keyring.gpg |
        as_root tee "$list" >/dev/null
      as_root apt-get update -qq || true
    fi
  fi
  log "installing qemu-user-static from $codename-backports"
  apt_install -t "$codename-backports" qemu-user-static || true
  if (($(qemu_i386_major) < 8)); then
    apt_install qemu-user-static
    log "WARNING: ****************************************************************************"
    log "WARNING: qemu-i386 $(qemu_i386_major) from the release itself: $codename-backports could not"
    log "WARNING: be had. Every 32-bit Wine process now takes about a minute to start, and the"
    log "WARNING: i686 tests take hours instead of minutes."
    log "WARNING: ****************************************************************************"
  fi
}

# Wine's 32-bit loader (wine32 of the i386 architecture, at the same version as wine64).
ensure_wine32() {
  [[ -x $MEASURE_WINE32 ]] && return
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    log "adding the i386 architecture"
    as_root dpkg --add-architecture i386
  fi
  log "installing wine32:i386"
  as_root apt-get update -qq
  apt_install wine32:i386
}

# Switches this shell's Wine environment to the WoW64 prefix of the 32-bit lane.
use_wow64_prefix() {
  export WINEPREFIX="$MEASURE_WOW64_PREFIX"
}

# Runs a command inside a private namespace where i386 ELF files run under qemu-i386. One such
# namespace at a time uses the WoW64 prefix: Wine's server identifies its programs by their
# process ids, which are the namespace's own, so two namespaces must never share a server.
in_i386_namespace() {
  mkdir -p "$(dirname "$MEASURE_WOW64_PREFIX")"
  flock "$MEASURE_WOW64_PREFIX.lock" \
    unshare --user --map-root-user --mount --pid --fork --mount-proc --kill-child \
    bash "$MEASURE_ROOT/scripts/in-i386-namespace" "$@"
}

# A 64-bit prefix that also holds the 32-bit system (syswow64), made once, outside the
# repository; wineboot starts 32-bit helpers, so it runs inside the namespace.
ensure_wow64_prefix() {
  [[ -f "$MEASURE_WOW64_PREFIX/.measure-ready" ]] && return
  log "creating the WoW64 Wine prefix $MEASURE_WOW64_PREFIX (once)"
  mkdir -p "$(dirname "$MEASURE_WOW64_PREFIX")"
  (
    use_wow64_prefix
    in_i386_namespace sh -c "$MEASURE_WINE wineboot -i >/dev/null 2>&1;
      $MEASURE_WINE reg add 'HKCU\\Software\\Wine\\X11 Driver' /v Managed /d N /f >/dev/null 2>&1;
      $WINESERVER -w" </dev/null
  )
  [[ -f "$MEASURE_WOW64_PREFIX/drive_c/windows/syswow64/kernel32.dll" ]] || {
    log "the WoW64 prefix has no 32-bit system: is wine32:i386 installed?"
    return 1
  }
  touch "$MEASURE_WOW64_PREFIX/.measure-ready"
}

# Everything the 32-bit lane needs.
ensure_i686_lane() {
  ensure_wine32
  ensure_qemu_i386
  ensure_wow64_prefix
}

# Starts Xvfb on a display number of its own choosing (so that concurrent runs never share a
# screen, where one's windows would take the other's focus) and exports DISPLAY; its pid is in
# MEASURE_XVFB_PID.
MEASURE_XVFB_PID=""
start_xvfb() {
  local ready
  ready=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ready" >/dev/null 2>&1 </dev/null &
  MEASURE_XVFB_PID=$!
  for _ in $(seq 100); do
    [[ -s $ready ]] && break
    sleep 0.1
  done
  export DISPLAY=":$(tr -dc 0-9 <"$ready")"
  rm -f "$ready"
}

# Starts an X server for Wine when there is no display, and a persistent wine server whose
# output does not hold our pipes open. Both are ended by stop_display_and_wine.
start_display_and_wine() {
  [[ -n "${DISPLAY:-}" ]] || start_xvfb
  "$WINESERVER" -p >/dev/null 2>&1 </dev/null || true
  # The first program of a session starts Wine's background services, which would otherwise
  # inherit (and hold open) the output pipe of whichever test comes first.
  "$MEASURE_WINE" cmd /c exit >/dev/null 2>&1 </dev/null || true
}

stop_display_and_wine() {
  "$WINESERVER" -k >/dev/null 2>&1 || true
  if [[ -n "$MEASURE_XVFB_PID" ]]; then
    kill "$MEASURE_XVFB_PID" 2>/dev/null || true
    wait "$MEASURE_XVFB_PID" 2>/dev/null || true
  fi
}

# configure_and_build <preset> [--target T ...]: configures build/<preset> from the preset
# (CMakePresets.json) and builds every target, or those named.
configure_and_build() {
  local preset=$1
  shift
  cmake --preset "$preset" -S "$MEASURE_ROOT" >/dev/null
  cmake --build "$MEASURE_ROOT/build/$preset" -j "$(nproc)" "$@"
}

# build_dlls [--target T ...]: the i686 product and the x86_64 twin, with their test programs
# (or only the targets named).
build_dlls() {
  configure_and_build i686 "$@"
  configure_and_build x86_64 "$@"
}
