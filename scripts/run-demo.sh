#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the demo host on the bundled sample scene.
# Extra arguments go to the demo (for example --screenshot DIR, --software-type 1).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$BUILD/bin/qorvexa-demo" "$@"
