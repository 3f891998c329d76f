#!/usr/bin/env bash
# Shows that check-abi.sh guards the contract: libraries rebuilt from the public headers as they
# are, or with a change no host can notice, pass; rebuilt from headers with an incompatible change,
# they fail. SceneHost.h cases rebuild the interface-types library, SceneCenter.h cases a library
# with the module's exports (abi/ExportsStub.cpp).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WORK="$(mktemp -d)"; trap 'rm -rf "$WORK"' EXIT
# shellcheck disable=SC2207
QT_FLAGS=($(pkg-config --cflags Qt6Widgets))
CXX_FLAGS=(-std=c++17 -g -O2 -fPIC -shared -fvisibility=hidden -femit-class-debug-always)

built_badly() { echo "FAIL: the case '$1' does not build:"; cat "$WORK/build.txt"; exit 1; }

# Rebuilds from a copy of include/ whose header $2 is changed by the sed script $3, then checks.
check_case() {  # name, header, sed script
  rm -rf "$WORK/include"; cp -r "$ROOT/include" "$WORK/include"
  local header="$WORK/include/qorvexa/$2"
  if [ -n "$3" ]; then
    sed -i -e "$3" "$header"
    cmp -s "$ROOT/include/qorvexa/$2" "$header" && { echo "FAIL: the case '$1' changes nothing in $2"; exit 1; }
  fi
  if [ "$2" = SceneCenter.h ]; then
    g++ "${CXX_FLAGS[@]}" "${QT_FLAGS[@]}" -Wl,-soname,libQorVexaSceneCenter.so.1 -I"$WORK/include" \
        "$ROOT/abi/ExportsStub.cpp" -o "$WORK/lib.so" 2> "$WORK/build.txt" || built_badly "$1"
    bash "$ROOT/scripts/check-abi.sh" "$WORK/lib.so" - > "$WORK/report.txt" 2>&1
  else
    g++ "${CXX_FLAGS[@]}" -Wl,-soname,libqorvexa_interface_types.so -I"$WORK/include" \
        "$ROOT/abi/InterfaceTypes.cpp" -o "$WORK/lib.so" 2> "$WORK/build.txt" || built_badly "$1"
    bash "$ROOT/scripts/check-abi.sh" - "$WORK/lib.so" > "$WORK/report.txt" 2>&1
  fi
}

failed=0
while IFS='|' read -r expect name header script; do
  if check_case "$name" "$header" "$script"; then outcome=pass; else outcome=fail; fi
  if [ "$outcome" = "$expect" ]; then
    echo "ok: $name (the check: $outcome)"
  else
    echo "FAIL: $name, the check: $outcome"; cat "$WORK/report.txt"; failed=1
  fi
done <<'CASES'
pass|the exports unchanged|SceneCenter.h|
pass|the host interface unchanged|SceneHost.h|
pass|a comment added|SceneHost.h|s|^class SceneHost {|// More words about the host.\nclass SceneHost {|
pass|a parameter renamed|SceneHost.h|s/virtual bool CenterOnNode(QorVexa::ID id, double zoom)/virtual bool CenterOnNode(QorVexa::ID node, double zoom)/
fail|an export removed|SceneCenter.h|/bool ShowWaterAreaManager(/d
fail|an export's parameter changed|SceneCenter.h|s/bool Init(void\* host, void\* reserved);/bool Init(void* host, int reserved);/
fail|two host operations swapped|SceneHost.h|/virtual bool IsSceneReady() = 0;/{h;d};/virtual void SetNodeHidden(/{G}
fail|a host operation appended|SceneHost.h|s/virtual bool SetWaterModelStyle(std::string modelName, std::string styleName) = 0;/&\n    virtual bool Appended() = 0;/
fail|a host operation inserted before the others|SceneHost.h|s/virtual void Reserved1() {}/virtual void Reserved1() {}\n    virtual void Inserted() {}/
fail|a member added to MaterialRecord|SceneHost.h|s/int32_t m_nMapping = 1;/int32_t m_nMapping = 1; int32_t m_nAdded = 0;/
fail|a parameter type changed|SceneHost.h|s/virtual bool CenterOnNode(QorVexa::ID id, double zoom)/virtual bool CenterOnNode(QorVexa::ID id, float zoom)/
fail|a water record member narrowed|SceneHost.h|s/uint8_t m_bSystemDefault = 0;/bool m_bSystemDefault = 0;/
CASES
exit "$failed"
