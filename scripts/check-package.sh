#!/usr/bin/env bash
# Proves what a host author gets: installs the build into a temporary prefix, builds the example
# host against that prefix only (CMake package, then pkg-config) and runs it offscreen, then builds
# the Debian packages and lists their contents and dependencies.
#   check-package.sh [BUILD]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-${QORVEXA_BUILD_DIR:-$ROOT/build}}" && pwd)"
WORK="$(mktemp -d)"; trap 'rm -rf "$WORK"' EXIT
PREFIX="$WORK/prefix"
export QT_QPA_PLATFORM=offscreen
fail() { echo "check-package: FAILED: $*"; exit 1; }

cmake --install "$BUILD" --prefix "$PREFIX" > "$WORK/install.log" || { cat "$WORK/install.log"; fail "install"; }
for f in lib/libQorVexaSceneCenter.so.1.0.0 lib/libQorVexaSceneCenter.so.1 lib/libQorVexaSceneCenter.so \
         lib/libQorRDBlockLibManager.so.1 lib/libQorVexaAppTreeManagerClient.so.1 lib/libQorVexaLib.so.1 \
         include/qorvexa/SceneHost.h include/qorvexa/SceneCenter.h include/qorvexa/BlockLibBridge.h \
         lib/cmake/QorVexaSceneCenter/QorVexaSceneCenterConfig.cmake \
         lib/cmake/QorVexaSceneCenter/QorVexaSceneCenterConfigVersion.cmake \
         lib/pkgconfig/qorvexa-scenecenter.pc bin/qorvexa-demo; do
  [ -e "$PREFIX/$f" ] || fail "$f not installed"
done
soname="$(readelf -d "$PREFIX/lib/libQorVexaSceneCenter.so.1.0.0" | sed -n 's/.*SONAME.*\[\(.*\)\]/\1/p')"
[ "$soname" = "libQorVexaSceneCenter.so.1" ] || fail "soname is '$soname'"
echo "check-package: installed into a temporary prefix (soname $soname)"

# The example sees the installed package and nothing of this tree.
cmake -S "$ROOT/examples/minimal-host" -B "$WORK/example" -DCMAKE_PREFIX_PATH="$PREFIX" \
      -DCMAKE_BUILD_TYPE=Release > "$WORK/example.log" || { cat "$WORK/example.log"; fail "example configure"; }
cmake --build "$WORK/example" -j8 >> "$WORK/example.log" || { cat "$WORK/example.log"; fail "example build"; }
"$WORK/example/minimal-host" --smoke 2>/dev/null | tail -1 || fail "example host (CMake build)"

# shellcheck disable=SC2046
PKG_CONFIG_PATH="$PREFIX/lib/pkgconfig" g++ -std=c++17 -fPIC -finput-charset=UTF-8 -fexec-charset=GBK \
    "$ROOT/examples/minimal-host/main.cpp" -o "$WORK/pc-host" \
    $(PKG_CONFIG_PATH="$PREFIX/lib/pkgconfig" pkg-config --cflags --libs qorvexa-scenecenter) \
    -Wl,-rpath,"$PREFIX/lib" || fail "example build through pkg-config"
"$WORK/pc-host" --smoke 2>/dev/null | tail -1 || fail "example host (pkg-config build)"

# The Debian packages, written into the build folder.
rm -f "$BUILD"/*.deb
(cd "$BUILD" && cpack -G DEB > "$WORK/cpack.log") || { cat "$WORK/cpack.log"; fail "cpack"; }
for deb in "$BUILD"/*.deb; do
  echo "== $(basename "$deb"): Depends: $(dpkg-deb -f "$deb" Depends)"
  dpkg-deb -c "$deb" | sed -E 's/^([^ ]+ +){5}/   /' | grep -v '/$'
done
# What Debian's own checks say of the packages: no errors. The demo's menu entry is valid and the
# demo package carries it with its icon and manual page; each package has its copyright.
for deb in "$BUILD"/*.deb; do
  lintian --fail-on error --tag-display-limit 0 "$deb" > "$WORK/lintian.txt" 2>&1 \
    || { cat "$WORK/lintian.txt"; fail "lintian reports errors on $(basename "$deb")"; }
  contents="$(dpkg-deb -c "$deb")"
  package="$(dpkg-deb -f "$deb" Package)"
  [[ "$contents" == *"./usr/share/doc/$package/copyright"* ]] || fail "$package has no copyright file"
done
demo_contents="$(dpkg-deb -c "$BUILD"/qorvexa-demo_*.deb)"
for f in usr/share/applications/qorvexa-demo.desktop usr/share/icons/hicolor/scalable/apps/qorvexa-demo.svg \
         usr/share/icons/hicolor/48x48/apps/qorvexa-demo.png usr/share/man/man1/qorvexa-demo.1.gz; do
  [[ "$demo_contents" == *"./$f"* ]] || fail "qorvexa-demo lacks $f"
done
dpkg-deb -x "$BUILD"/qorvexa-demo_*.deb "$WORK/demo-deb"
desktop-file-validate "$WORK/demo-deb/usr/share/applications/qorvexa-demo.desktop" || fail "desktop entry"
echo "check-package: lintian and desktop-file-validate report no errors"

runtime_deps="$(dpkg-deb -f "$BUILD"/libqorvexascenecenter1_*.deb Depends)"
[[ "$runtime_deps" == *libqt6widgets6* ]] || fail "the module's Depends lack Qt 6 Widgets: $runtime_deps"
echo "check-package: passed"
