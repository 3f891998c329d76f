#!/usr/bin/env bash
# Builds everything again with the address and undefined-behaviour sanitizers in a second build
# folder and runs every test there with leak detection on. Leaks reported inside Qt or the
# system libraries are suppressed in scripts/lsan-suppressions.txt; every other report fails.
# Called by run-tests.sh; QORVEXA_SKIP_SANITIZERS=1 skips it (for quick local runs only).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${QORVEXA_SANITIZER_BUILD_DIR:-$ROOT/build-sanitize}"
if [ "${QORVEXA_SKIP_SANITIZERS:-0}" = "1" ]; then
  echo "Sanitizer build skipped (QORVEXA_SKIP_SANITIZERS=1)"
  exit 0
fi

FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_EXE_LINKER_FLAGS="$FLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$FLAGS" >/dev/null
cmake --build "$BUILD" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$BUILD"
ctest --output-on-failure -j"$(nproc)"
