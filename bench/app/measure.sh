#!/bin/sh
# Whole-program timings of the game: start-up to a playable level 1 (fresh data folder, offscreen GL so
# the fonts are really loaded and drawn), and a headless autoplay of levels 1-100 with its peak memory
# and the resident memory after each win.
#   bench/app/measure.sh [BUILD_DIR]   (default: build)
set -eu
build=${1:-build}
bin="$build/bin/drovak"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== start-up to a playable level 1 (5 fresh starts)"
for i in 1 2 3 4 5; do
    rm -rf "$work/data"
    start=$(date +%s%N)
    "$bin" --headless --data-dir "$work/data" --frames 3 --screenshot "$work/shot.png" 2>"$work/err.txt" >/dev/null
    end=$(date +%s%N)
    line=$(grep -o 'playable after [0-9]* ms, frame [0-9]*' "$work/err.txt" || echo "never playable")
    echo "run $i: $line; whole process $(( (end - start) / 1000000 )) ms for 3 frames"
done

echo "== start-up without drawing (headless, null renderer): the game's own share"
for i in 1 2 3; do
    rm -rf "$work/data"
    "$bin" --headless --data-dir "$work/data" --frames 2 2>&1 >/dev/null | grep -o 'playable after [0-9]* ms, frame [0-9]*' || echo "never playable"
done

echo "== headless autoplay of levels 1-100"
rm -rf "$work/data"
/usr/bin/time -v "$bin" --headless --data-dir "$work/data" --autoplay 100 2>"$work/auto.txt" >/dev/null || true
grep -E 'Elapsed \(wall clock\)|Maximum resident set size' "$work/auto.txt"
grep -c '\[autoplay\] won level' "$work/auto.txt" | sed 's/^/levels won: /'
grep '\[autoplay\] won level' "$work/auto.txt" | awk 'NR==1 || NR%10==0 {print}'
grep -E '\[autoplay\].*(stopping|again)' "$work/auto.txt" || true
