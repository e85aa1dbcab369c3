#!/usr/bin/env bash
# Fuzzes the readers of outside input (level files, saved records, templates, language tables) with
# libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer: installs clang and its runtime when
# missing, builds only the readers' libraries and the fuzz targets into build-fuzz/, then runs each
# target for SECONDS on its seed corpus (fuzz/corpus/<target>, kept as it is; what the run learns goes
# to build-fuzz/corpus/). A finding (crash, leak, undefined behaviour, out of memory, a hang) is
# written to build-fuzz/findings/<target>/ and fails the run.
#
#   scripts/fuzz.sh                 # 20 s per target (CI)
#   scripts/fuzz.sh 3600            # an hour per target
#   scripts/fuzz.sh 600 records     # only some targets: level_file records template language_table
#   FUZZ_JOBS=4 scripts/fuzz.sh 600 # four fuzzing processes per target
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$(pwd)"

SECONDS_EACH="${1:-20}"
shift || true
TARGETS=("$@")
[ ${#TARGETS[@]} -eq 0 ] && TARGETS=(level_file records template language_table)
BUILD_DIR="${FUZZ_BUILD_DIR:-build-fuzz}"
JOBS="${JOBS:-$(nproc)}"
FUZZ_JOBS="${FUZZ_JOBS:-1}"

# Debian's clang and its sanitizer and libFuzzer runtimes, besides what the game itself needs.
bash scripts/setup.sh --deps-only
. scripts/lib/packages.sh
install_missing clang-14 libclang-rt-14-dev

CC=clang-14 CXX=clang++-14 cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDROVAK_FUZZ=ON >/dev/null
cmake --build "$BUILD_DIR" --target "${TARGETS[@]/#/fuzz_}" -j "$JOBS"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
failed=0
for target in "${TARGETS[@]}"; do
  corpus="$BUILD_DIR/corpus/$target"
  findings="$BUILD_DIR/findings/$target"
  mkdir -p "$corpus" "$findings"
  log="$BUILD_DIR/fuzz_$target.log"
  status=0
  # -rss_limit_mb: a reader that swells one input past this is a finding, not a slow machine.
  parallel=()
  [ "$FUZZ_JOBS" -gt 1 ] && parallel=(-jobs="$FUZZ_JOBS" -workers="$FUZZ_JOBS")
  # Parallel workers write fuzz-N.log into the working folder: theirs is the build folder.
  (cd "$BUILD_DIR" && "bin/fuzz_$target" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -dict="$ROOT/fuzz/json.dict" -artifact_prefix="findings/$target/" -print_final_stats=1 \
    "${parallel[@]}" "corpus/$target" "$ROOT/fuzz/corpus/$target") >"$log" 2>&1 || status=$?
  if [ "$FUZZ_JOBS" -gt 1 ]; then
    cat "$BUILD_DIR"/fuzz-*.log >>"$log" 2>/dev/null || true
    rm -f "$BUILD_DIR"/fuzz-*.log
  fi
  runs=$(grep -h "stat::number_of_executed_units" "$log" | awk '{s += $2} END {print s + 0}')
  found=$(find "$findings" -type f | wc -l)
  echo "fuzz_$target: $runs executions in ${SECONDS_EACH} s, $found findings"
  if [ "$status" -ne 0 ] || [ "$found" -gt 0 ]; then
    failed=1
    grep -h -A30 "ERROR: \|runtime error" "$log" | head -60 || true
  fi
done
exit "$failed"
