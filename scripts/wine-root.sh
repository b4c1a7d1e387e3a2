#!/usr/bin/env bash
# Makes (once) the Debian 13 root that carries Wine 10, Mesa, Xvfb and the
# tools of the end-to-end tests. Wine 8 of Debian 12 leaves OpenGL drawn into
# a child window off the screen; Wine 10 composes it. The root lives outside
# the clone and is reused by later runs.
set -euo pipefail

WINE_ROOT=${TILVERA_WINE_ROOT:-/var/cache/tilvera/trixie-root}

# The Debian archive that this machine's own apt uses.
host_debian_mirror() {
  local uri
  uri=$(awk '$1 == "URIs:" && $2 ~ /\/debian\/?$/ {print $2; exit}' \
    /etc/apt/sources.list.d/*.sources 2>/dev/null)
  [ -n "$uri" ] ||
    uri=$(awk '$1 == "deb" && $2 ~ /\/debian\/?$/ {print $2; exit}' /etc/apt/sources.list 2>/dev/null)
  printf '%s\n' "$uri"
}
MIRROR=${TILVERA_DEBIAN_MIRROR:-$(host_debian_mirror)}
# wine32:i386 runs the 32-bit program where the kernel runs 32-bit code;
# wine64 runs the 64-bit test build everywhere (see scripts/env.sh).
ROOT_PACKAGES=(
  wine wine64 wine32:i386 libwine:i386
  libgl1 libglx-mesa0 libgl1-mesa-dri libgl1:i386 libglx-mesa0:i386 libgl1-mesa-dri:i386
  xvfb xauth xdotool x11-utils imagemagick procps fonts-dejavu-core
)
READY_MARK="$WINE_ROOT/.tilvera-ready-2"

wine_root_ready() { [ -f "$READY_MARK" ]; }

# Package downloads can fail for a moment; each step gets a second try.
retry() { "$@" || { sleep 5; "$@"; }; }

wine_root_make() {
  wine_root_ready && return 0
  command -v debootstrap >/dev/null ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap
  if [ ! -x "$WINE_ROOT/usr/bin/apt-get" ]; then
    rm -rf "$WINE_ROOT"
    mkdir -p "$(dirname "$WINE_ROOT")"
    # Without a mirror of its own, debootstrap takes its default one.
    retry debootstrap --variant=minbase --include=ca-certificates trixie "$WINE_ROOT" ${MIRROR:+"$MIRROR"}
  fi
  cp /etc/resolv.conf "$WINE_ROOT/etc/resolv.conf" 2>/dev/null || true
  chroot "$WINE_ROOT" dpkg --add-architecture i386
  retry chroot "$WINE_ROOT" apt-get update
  retry env DEBIAN_FRONTEND=noninteractive chroot "$WINE_ROOT" \
    apt-get install -y --no-install-recommends "${ROOT_PACKAGES[@]}"
  chroot "$WINE_ROOT" apt-get clean
  # Wine's WoW64 mode looks for the 32-bit Windows DLLs beside the 64-bit ones.
  local pe32="$WINE_ROOT/usr/lib/i386-linux-gnu/wine/i386-windows"
  local pe32_for_wow64="$WINE_ROOT/usr/lib/x86_64-linux-gnu/wine/i386-windows"
  if [ -d "$pe32" ]; then
    mkdir -p "$pe32_for_wow64"
    cp -n -l "$pe32"/* "$pe32_for_wow64"/ 2>/dev/null || cp -n "$pe32"/* "$pe32_for_wow64"/
  fi
  touch "$READY_MARK"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  wine_root_make
fi
