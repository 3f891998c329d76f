#!/usr/bin/env bash
# Fails when the host contract changed incompatibly against the baselines in abi/: the exports of
# the module (abi/QorVexaSceneCenter.abi) and the layouts of every type of include/qorvexa/ with
# the order of their virtual functions (abi/InterfaceTypes.abi). Added exports pass.
#   check-abi.sh MODULE INTERFACE_TYPES_LIBRARY     ("-" for either: not compared)
# Exit 77 (skipped) when the libraries carry no debug information to compare.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
MODULE="$1"; TYPES="$2"
for tool in abidw abidiff readelf; do
  command -v "$tool" >/dev/null || { echo "check-abi: $tool missing (package abigail-tools / binutils)"; exit 1; }
done
for lib in "$MODULE" "$TYPES"; do
  [ "$lib" = "-" ] && continue
  # The whole section list is read first: a reader that stops at its first match would leave
  # readelf writing into a closed pipe, and pipefail would count that as no match.
  sections="$(readelf -S "$lib")"
  if [[ "$sections" != *".debug_info"* ]]; then
    echo "check-abi: $lib has no debug information; build with RelWithDebInfo or Debug"; exit 77
  fi
done
WORK="$(mktemp -d)"; trap 'rm -rf "$WORK"' EXIT

status=0
compare() {  # baseline, library, what, abidiff options
  bash "$ROOT/scripts/abi-dump.sh" "$2" "$WORK/current.abi"
  local rc=0
  abidiff --harmless --no-added-syms --no-unreferenced-symbols "${@:4}" "$1" "$WORK/current.abi" > "$WORK/report.txt" || rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "check-abi: $3 changed against $(basename "$1") (abidiff exit $rc):"
    cat "$WORK/report.txt"
    status=1
  else
    echo "check-abi: $3 unchanged"
  fi
}
# Whatever else the module exports is internal (contract.suppr keeps the contract's symbols).
[ "$MODULE" = "-" ] || compare "$ROOT/abi/QorVexaSceneCenter.abi" "$MODULE" "the module's exports" \
        --suppressions "$ROOT/abi/contract.suppr"
[ "$TYPES" = "-" ] || compare "$ROOT/abi/InterfaceTypes.abi" "$TYPES" "the interface types"
if [ "$status" -ne 0 ]; then
  echo "A deliberate change of the contract renews the baselines in the same commit:"
  echo "  bash scripts/update-abi-baseline.sh"
fi
exit "$status"
