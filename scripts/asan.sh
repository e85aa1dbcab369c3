#!/usr/bin/env bash
# AddressSanitizer + UndefinedBehaviorSanitizer pass over the game and puzzle tests: a separate build
# (build-asan) of just those programs and the game itself (the scenario tests start it, so the game
# runs sanitized too). Any report fails the run. The engine and platform suites are left out: the
# engine's are pure arithmetic and drawing, the platform's threads have the ThreadSanitizer pass.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${ASAN_BUILD_DIR:-build-asan}"
JOBS="${JOBS:-$(nproc)}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDROVAK_ASAN=ON \
  -DDROVAK_WERROR="${DROVAK_WERROR:-OFF}" >/dev/null
cmake --build "$BUILD_DIR" --target drovak_tests_puzzle drovak_tests_game drovak -j "$JOBS"
# The tests' files go to this build's own temporary folder, as under CTest: two checkouts' passes
# at once never meet.
export TMPDIR="$(realpath -m "$BUILD_DIR")/test-tmp"
mkdir -p "$TMPDIR"
# The crash handler gives its threads an alternate signal stack of its own; ASan must not take it for
# one it made (use_sigaltstack=0). Leaks are not looked for: the GL driver (Mesa, loaded and unloaded
# at run time by the screenshot tests and the game they start) keeps allocations that cannot be told
# from ours once it is gone.
export ASAN_OPTIONS="halt_on_error=1:detect_stack_use_after_return=1:use_sigaltstack=0:detect_leaks=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:${UBSAN_OPTIONS:-}"
export DROVAK_BIN_DIR="$PWD/$BUILD_DIR/bin"
"$BUILD_DIR/bin/drovak_tests_puzzle"
"$BUILD_DIR/bin/drovak_tests_game"
