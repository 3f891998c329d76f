#!/usr/bin/env bash
# Installs the Debian packages of a build folder into a fresh minimal Debian root made with
# debootstrap, as a new machine would get them (apt resolves every dependency), then runs the
# installed demo there: --version, and a screenshot run offscreen. Needs root and the network to
# Debian's archive; takes a few minutes, so it is not part of the test command.
#   check-fresh-root.sh [BUILD_FOLDER]      (default: build)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
SUITE="$(. /etc/os-release && echo "$VERSION_CODENAME")"
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y debootstrap
MIRRORS="$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)"
MIRROR="${MIRRORS%%$'\n'*}"
FRESH="$(mktemp -d)"; trap 'rm -rf "$FRESH"' EXIT
debootstrap --variant=minbase "$SUITE" "$FRESH" ${MIRROR:+"$MIRROR"} > "$FRESH.log" 2>&1 \
  || { tail -20 "$FRESH.log"; echo "check-fresh-root: debootstrap failed"; exit 1; }
mkdir -p "$FRESH/debs"
cp "$BUILD"/*.deb "$FRESH/debs/"
cp /etc/resolv.conf "$FRESH/etc/"
chroot "$FRESH" bash -euc '
  apt-get update > /dev/null
  DEBIAN_FRONTEND=noninteractive apt-get install -y /debs/*.deb > /tmp/install.log 2>&1 \
    || { tail -30 /tmp/install.log; exit 1; }
  for f in /usr/share/applications/qorvexa-demo.desktop /usr/share/man/man1/qorvexa-demo.1.gz \
           /usr/share/icons/hicolor/scalable/apps/qorvexa-demo.svg; do
    [ -e "$f" ] || { echo "missing: $f"; exit 1; }
  done
  qorvexa-demo --version
  QT_QPA_PLATFORM=offscreen qorvexa-demo --screenshot /tmp/shots --workdir /tmp/work > /tmp/shots.log 2>&1 \
    || { cat /tmp/shots.log; exit 1; }
  echo "screenshots: $(ls /tmp/shots | wc -l)"
'
echo "check-fresh-root: the packages install and the demo runs on a fresh $SUITE root"
