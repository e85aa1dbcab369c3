#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite: the formatting of every
# C++ file, the threaded platform code under ThreadSanitizer, the game and puzzle tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the Debian package from the same build (with
# its lintian, AppStream and desktop-entry checks), then every test program through CTest (the kill
# soak's short run and the package's install test among them), then each reader's fuzz target for a
# short while (scripts/fuzz.sh), then the browser build and its tests in Chromium.
# DROVAK_WERROR=ON (as CI sets it) makes the project's warnings errors; SANITIZERS=0 skips the two
# sanitizer passes (a quick local run).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/format-check.sh
if [ "${SANITIZERS:-1}" != "0" ]; then
  bash scripts/tsan.sh
  bash scripts/asan.sh
fi
bash scripts/package.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "${JOBS:-$(nproc)}"
bash scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
# The browser build, then the same game in Debian's Chromium, headless (tests/web).
bash scripts/web.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error && node --test)
