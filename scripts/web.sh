#!/usr/bin/env bash
# The browser build: installs what is missing, builds the libraries for WebAssembly from Debian's
# sources (cached in build-web/deps/), builds the game with emscripten and writes the site to
# build-web/site/. With --serve it then serves the site on 127.0.0.1 (PORT, default 8080).
set -euo pipefail
cd "$(dirname "$0")/.."
OUT="$(realpath -m "${WEB_BUILD_DIR:-build-web}")"
JOBS="${JOBS:-$(nproc)}"
SERVE=0
[ "${1:-}" = "--serve" ] && SERVE=1

# Packages: the toolchain, its optimiser's parser, the font subsetter, brotli for the size report,
# Chromium for the browser tests, and dpkg-dev for apt-get source.
PACKAGES=(emscripten node-acorn binaryen fonttools python3-fonttools python3-brotli brotli
  icu-devtools dpkg-dev chromium zip)
. scripts/lib/packages.sh
# apt-get source needs deb-src entries for the archive the machine already installs from.
SRC_LIST=/etc/apt/sources.list.d/drovak-web-src.sources
need_update=0
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
  python3 tools/web/deb_src.py | $SUDO tee "$SRC_LIST" >/dev/null
  need_update=1
fi
install_missing "${PACKAGES[@]}"
[ $need_update -eq 1 ] && [ "$APT_UPDATED" = 0 ] && $SUDO apt-get update -qq
# The desktop build's packages too: its asset baker and sound synthesiser make the package.
bash scripts/setup.sh --deps-only

export NODE_PATH="${NODE_PATH:-$(dirname "$(dirname "$(dpkg -L node-acorn | grep -m1 '/acorn/package.json$')")")}"
export EMCC_SKIP_SANITY_CHECK=1
export EM_COMPILER_WRAPPER="${EM_COMPILER_WRAPPER:-$(command -v ccache || true)}"

start=$SECONDS
JOBS="$JOBS" tools/web/deps.sh "$OUT/deps"
echo "[web] libraries ready after $((SECONDS - start)) s"

# The asset package is baked by the desktop build's tools (they run on this machine).
NATIVE="${BUILD_DIR:-build}"
if [ ! -f "$NATIVE/build.ninja" ]; then
  cmake -S . -B "$NATIVE" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$NATIVE" --target drovak_assets -j "$JOBS"

emcmake cmake -S . -B "$OUT/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DDROVAK_WEB_DEPS="$OUT/deps" >/dev/null
cmake --build "$OUT/game" -j "$JOBS"
echo "[web] game built after $((SECONDS - start)) s"

/usr/bin/python3 tools/web/site.py --game "$OUT/game/bin" --package "$NATIVE/bin/DefaultPackage" \
  --icu "$(grep DROVAK_WEB_ICU "$OUT/deps/prefixes.cmake" | cut -d'"' -f2)/share" \
  --cache "$OUT/cache" --out "$OUT/site"
echo "[web] site written to $OUT/site after $((SECONDS - start)) s"

if [ $SERVE -eq 1 ]; then
  exec /usr/bin/python3 tools/web/serve.py "$OUT/site" --port "${PORT:-8080}"
fi
