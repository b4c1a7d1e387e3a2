#!/usr/bin/env bash
# Makes (once) and enters the Debian 13 root that carries Wine 10.
# Wine 8 of Debian 12 leaves OpenGL drawn into a child window off the screen;
# Wine 10 composes it. The root lives outside the clone and is reused.
set -euo pipefail

WINE_ROOT=${TILVERA_WINE_ROOT:-/var/cache/tilvera/trixie-root}
MIRROR=${TILVERA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
ROOT_PACKAGES="wine wine32:i386 libgl1-mesa-dri:i386 libglx-mesa0:i386 libgl1:i386 \
  libosmesa6:i386 xvfb xauth xdotool x11-utils imagemagick procps fonts-dejavu-core"

wine_root_ready() { [ -f "$WINE_ROOT/.tilvera-ready" ]; }

wine_root_make() {
  wine_root_ready && return 0
  command -v debootstrap >/dev/null || apt-get install -y --no-install-recommends debootstrap
  rm -rf "$WINE_ROOT"
  mkdir -p "$(dirname "$WINE_ROOT")"
  debootstrap --variant=minbase --include=ca-certificates trixie "$WINE_ROOT" "$MIRROR"
  cp /etc/resolv.conf "$WINE_ROOT/etc/resolv.conf" 2>/dev/null || true
  chroot "$WINE_ROOT" dpkg --add-architecture i386
  chroot "$WINE_ROOT" apt-get update
  DEBIAN_FRONTEND=noninteractive chroot "$WINE_ROOT" \
    apt-get install -y --no-install-recommends $ROOT_PACKAGES
  chroot "$WINE_ROOT" apt-get clean
  touch "$WINE_ROOT/.tilvera-ready"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  wine_root_make
fi
