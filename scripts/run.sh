#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game (arguments go to the game).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >/dev/null
exec "${BUILD_DIR:-build}/bin/drovak" "$@"
