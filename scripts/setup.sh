#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks (only when missing), then configures and builds.
# Sourced by run-demo.sh and run-tests.sh.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${QORVEXA_BUILD_DIR:-$ROOT/build}"

# qt6-base-dev: the toolkit; libgtest-dev/libbenchmark-dev: tests and benchmarks;
# fonts-noto-cjk: Chinese text renders; libgl-dev: Qt6Gui's CMake package wants OpenGL headers;
# abigail-tools: the check of the host interface's ABI; dpkg-dev and file: the Debian packages
# (dpkg-shlibdeps finds their Depends, CPack tells binaries with file); lintian and
# desktop-file-utils: Debian's checks of those packages and of the demo's menu entry;
# qt6-translations-l10n: Qt's own dialogs and buttons in the module's language; zlib1g-dev: the
# thumbnail cache's bounded inflate.
PACKAGES=(cmake g++ make pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-noto-cjk abigail-tools dpkg-dev file zlib1g-dev lintian
          desktop-file-utils qt6-translations-l10n qt6-l10n-tools qt6-tools-dev python3)
missing=()
for p in "${PACKAGES[@]}"; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
fi

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
