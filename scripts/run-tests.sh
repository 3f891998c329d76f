#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test (offscreen, no X server needed).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export QT_QPA_PLATFORM=offscreen
cd "$BUILD"
ctest --output-on-failure -j"$(nproc)"

# The installed package: temporary prefix, example host against it, Debian packages.
bash "$ROOT/scripts/check-package.sh" "$BUILD"
