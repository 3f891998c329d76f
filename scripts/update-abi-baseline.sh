#!/usr/bin/env bash
# Renews the ABI baselines in abi/ from the current build, after a deliberate change of the host
# contract (commit them with the change). Builds the two libraries first.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${QORVEXA_BUILD_DIR:-$ROOT/build}"
cmake --build "$BUILD" -j8 --target QorVexaSceneCenter qorvexa_interface_types
bash "$ROOT/scripts/abi-dump.sh" "$BUILD/lib/libQorVexaSceneCenter.so" "$ROOT/abi/QorVexaSceneCenter.abi"
bash "$ROOT/scripts/abi-dump.sh" "$BUILD/abi/libqorvexa_interface_types.so" "$ROOT/abi/InterfaceTypes.abi"
echo "Renewed abi/QorVexaSceneCenter.abi and abi/InterfaceTypes.abi; check the exports with:"
echo "  nm -DC --defined-only $BUILD/lib/libQorVexaSceneCenter.so"
