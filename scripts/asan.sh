#!/usr/bin/env bash
# AddressSanitizer + UndefinedBehaviorSanitizer pass over the game and puzzle tests: a separate build
# (build-asan) of just those programs and the game itself (the scenario tests start it). Any report
# fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${ASAN_BUILD_DIR:-build-asan}"
JOBS="${JOBS:-$(nproc)}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDROVAK_ASAN=ON \
  -DDROVAK_WERROR="${DROVAK_WERROR:-OFF}" >/dev/null
cmake --build "$BUILD_DIR" --target drovak_tests_puzzle drovak_tests_game drovak -j "$JOBS"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:${LSAN_OPTIONS:-}"
export DROVAK_BIN_DIR="$PWD/$BUILD_DIR/bin"
"$BUILD_DIR/bin/drovak_tests_puzzle"
"$BUILD_DIR/bin/drovak_tests_game"
