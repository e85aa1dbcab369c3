#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite: the formatting of every
# C++ file, the threaded platform code under ThreadSanitizer, the game and puzzle tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, then every test program through CTest.
# DROVAK_WERROR=ON (as CI sets it) makes the project's warnings errors; SANITIZERS=0 skips both
# sanitizer passes (a quick local run).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/format-check.sh
if [ "${SANITIZERS:-1}" != "0" ]; then
  bash scripts/tsan.sh
  bash scripts/asan.sh
fi
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "${JOBS:-$(nproc)}"
