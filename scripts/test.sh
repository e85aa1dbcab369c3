#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite: the threaded platform
# code under ThreadSanitizer first, then the Debian package from the same build (with its lintian,
# AppStream and desktop-entry checks), then every test program through CTest (the kill soak's short
# run and the package's install test among them), then each reader's fuzz target for a short while
# (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/tsan.sh
bash scripts/package.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "${JOBS:-$(nproc)}"
bash scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
