#!/usr/bin/env bash
# ThreadSanitizer pass over the threaded platform code (advertising SDK, analytics upload, crash
# service): a separate small build of just the platform tests, so CI pays for one library, not the
# game. --game also builds the game tests and runs the ad bridge's suites (slower).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${TSAN_BUILD_DIR:-build-tsan}"
JOBS="${JOBS:-$(nproc)}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDROVAK_TSAN=ON \
  -DDROVAK_WERROR="${DROVAK_WERROR:-OFF}" >/dev/null
targets=(drovak_tests_platform)
[ "${1:-}" = "--game" ] && targets+=(drovak_tests_game)
cmake --build "$BUILD_DIR" --target "${targets[@]}" -j "$JOBS"
# The tests' files go to this build's own temporary folder, as under CTest: two checkouts' passes
# at once never meet.
export TMPDIR="$(realpath -m "$BUILD_DIR")/test-tmp"
mkdir -p "$TMPDIR"
# halt_on_error: a race fails the run instead of scrolling past.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
# Death tests fork a threaded process, which TSan reports on its own terms; they run in the normal pass.
"$BUILD_DIR/bin/drovak_tests_platform" --gtest_filter='-*ACrashLeavesAReport*:*ALongDataPathStillGetsItsReport*'
if [ "${1:-}" = "--game" ]; then
  "$BUILD_DIR/bin/drovak_tests_game" --gtest_filter='Nimbrel*:DummyNimbrel*:NativeAd*:AdPresenter*'
fi
