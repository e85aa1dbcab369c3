#!/bin/sh
# A frame of play on the real renderer (offscreen GL, Mesa's llvmpipe without a GPU): level 400's 14
# bottles, pours in flight with their streams and surfaces, the props bar and an advert banner. Prints
# per run the wall and CPU time of a frame (each frame waits for the rasteriser), draw calls, quads and
# pixels filled, for the screen at rest and with pours in flight, at 540 x 960 and 1080 x 1920.
#   bench/app/frames.sh [BUILD_DIR] [RUNS]   (default: build, 3)
set -eu
build=${1:-build}
runs=${2:-3}
bin="$build/bin/drovak"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/pour-frames.txt" "$work/"
for size in 540x960 1080x1920; do
    echo "== $size"
    for i in $(seq 1 "$runs"); do
        rm -rf "$work/data"
        DROVAK_OFFSCREEN_SIZE=$size "$bin" --headless --data-dir "$work/data" --ad-sdk always-ready \
            --script "$work/pour-frames.txt" 2>/dev/null | paste -d' ' - - | grep '^measure' |
            sed 's/^measure: \(.*\) \(idle.*\|pours in flight\)$/\2: \1/'
    done
done
