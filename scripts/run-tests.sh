#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test (offscreen, no X server needed), then
# runs them all again in a sanitizer build.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export QT_QPA_PLATFORM=offscreen
cd "$BUILD"
ctest --output-on-failure -j"$(nproc)"

# The installed package: temporary prefix, example host against it, Debian packages.
bash "$ROOT/scripts/check-package.sh" "$BUILD"

# The same tests again under the address, undefined-behaviour and leak sanitizers.
bash "$ROOT/scripts/sanitizer-tests.sh"
