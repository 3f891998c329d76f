#!/usr/bin/env bash
# Writes the ABI dump of a library (its exports and the types they reach), free of paths so that
# dumps made in different folders compare equal. Used by check-abi.sh and update-abi-baseline.sh.
#   abi-dump.sh LIBRARY OUTPUT
set -euo pipefail
abidw --exported-interfaces-only --no-parameter-names --no-corpus-path --no-comp-dir-path --no-show-locs \
      --no-elf-needed --drop-undefined-syms --type-id-style hash --out-file "$2" "$1"
