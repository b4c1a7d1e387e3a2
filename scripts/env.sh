# Shared set-up of the run and test scripts: host packages, the Wine root,
# and the virtual display with a running wineserver inside it.
# Sourced, not run.

TILVERA_SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export TILVERA_SOURCE_DIR
export TILVERA_WINE_ROOT=${TILVERA_WINE_ROOT:-/var/cache/tilvera/trixie-root}
export TILVERA_DISPLAY=${TILVERA_DISPLAY:-:91}
export TILVERA_SCREEN=${TILVERA_SCREEN:-1024x768x24}
export TILVERA_WINEPREFIX=${TILVERA_WINEPREFIX:-/root/.wine-tilvera}

HOST_PACKAGES=(
  cmake g++ make pkg-config libgtest-dev libosmesa6-dev libglu1-mesa-dev
  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
  binutils-mingw-w64-i686 binutils-mingw-w64-x86-64 mingw-w64-i686-dev mingw-w64-x86-64-dev
  debootstrap python3 python3-pil clang-format
)

log() { printf '[tilvera] %s\n' "$*" >&2; }

install_host_packages() {
  local missing=()
  local p
  for p in "${HOST_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  log "installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    >/dev/null</dev/null
}

# Mounts and processes are shared: a run takes down only what it set up
# itself, so several runs (each with its own TILVERA_DISPLAY and
# TILVERA_WINEPREFIX) can share the root.

# Runs a command inside the Wine root with the Wine environment.
in_wine_root() {
  chroot "$TILVERA_WINE_ROOT" /usr/bin/env -i \
    HOME=/root PATH=/usr/local/bin:/usr/bin:/bin \
    DISPLAY="$TILVERA_DISPLAY" WINEPREFIX="$TILVERA_WINEPREFIX" WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=" XDG_RUNTIME_DIR=/tmp/xdg-root LANG=C.UTF-8 \
    "$@"
}

_WINE_MOUNTS=()

_bind() {  # _bind SOURCE TARGET-INSIDE-ROOT [mount options]
  local target="$TILVERA_WINE_ROOT$2"
  mkdir -p "$target"
  mountpoint -q "$target" && return 0
  mount "${@:3}" "$1" "$target"
  _WINE_MOUNTS+=("$target")
}

wine_env_down() {
  local i
  if [ -x "$TILVERA_WINE_ROOT/usr/lib/wine/wineserver64" ] && mountpoint -q "$TILVERA_WINE_ROOT/proc"; then
    in_wine_root wineserver -k >/dev/null 2>&1 || true
    [ -n "${_WINE_XVFB_STARTED:-}" ] &&
      in_wine_root pkill -f "^Xvfb $TILVERA_DISPLAY " >/dev/null 2>&1 || true
  fi
  for ((i = ${#_WINE_MOUNTS[@]} - 1; i >= 0; i--)); do
    umount "${_WINE_MOUNTS[i]}" 2>/dev/null || umount -l "${_WINE_MOUNTS[i]}" 2>/dev/null || true
  done
  _WINE_MOUNTS=()
}

# Mounts what the root needs, starts Xvfb and a persistent wineserver, and
# makes the Wine prefix once.
wine_env_up() {
  bash "$TILVERA_SOURCE_DIR/scripts/wine-root.sh"
  _bind proc /proc -t proc
  _bind sysfs /sys -t sysfs
  _bind /dev /dev --bind
  _bind devpts /dev/pts -t devpts
  _bind "$TILVERA_SOURCE_DIR" "$TILVERA_SOURCE_DIR" --bind
  mkdir -p "$TILVERA_WINE_ROOT/tmp/xdg-root" && chmod 700 "$TILVERA_WINE_ROOT/tmp/xdg-root"

  local n=${TILVERA_DISPLAY#:}
  # A display that answers is reused; a socket or lock left by a server that
  # is gone (an ended session) is cleared first.
  if ! in_wine_root xdpyinfo >/dev/null 2>&1; then
    rm -f "$TILVERA_WINE_ROOT/tmp/.X$n-lock" "$TILVERA_WINE_ROOT/tmp/.X11-unix/X$n"
    _WINE_XVFB_STARTED=1
    in_wine_root setsid Xvfb "$TILVERA_DISPLAY" -screen 0 "$TILVERA_SCREEN" -nolisten tcp \
      >/dev/null 2>&1 </dev/null &
    local deadline=$((SECONDS + 30))
    until in_wine_root xdpyinfo >/dev/null 2>&1; do
      [ $SECONDS -lt $deadline ] || { log "Xvfb did not start"; return 1; }
      sleep 0.2
    done
  fi
  if [ ! -f "$TILVERA_WINE_ROOT$TILVERA_WINEPREFIX/.tilvera-prefix" ]; then
    log "making the Wine prefix"
    in_wine_root /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
    in_wine_root wineserver -w
    touch "$TILVERA_WINE_ROOT$TILVERA_WINEPREFIX/.tilvera-prefix"
  fi
  # A wineserver that outlives each test, its output kept away from CTest's
  # pipes (an inherited pipe makes CTest wait for ever).
  in_wine_root setsid wineserver -p >/dev/null 2>&1 </dev/null || true
}

# 0 when Wine runs 32-bit Windows code on this machine. Some kernels run with
# 32-bit emulation switched off (ia32_emulation=off): there neither wine32
# nor Wine's WoW64 mode can run the 32-bit program.
wine_runs_32bit() {
  local probe=$1
  [ -f "$probe" ] || return 1
  (cd "$(dirname "$probe")" && timeout 120 "$TILVERA_SOURCE_DIR/scripts/wine-exec" "$probe") \
    >/dev/null 2>&1
}
