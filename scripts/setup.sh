#!/usr/bin/env bash
# Installs every Debian package Drovak needs, then configures and builds it.
# Idempotent: safe to run again; skips apt when everything is already present.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git python3
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libgles-dev libegl-dev libegl1-mesa libgl1-mesa-dri libegl-mesa0
  libfreetype-dev libharfbuzz-dev libfribidi-dev libicu-dev libstb-dev
  nlohmann-json3-dev libssl-dev libphysfs-dev libglm-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcurl4-openssl-dev
  librsvg2-bin fonts-noto-core fonts-noto-cjk fonts-noto-ui-core
  xvfb xauth xdotool xclip x11-utils libx11-dev imagemagick zip unzip clang-format
)

. scripts/lib/packages.sh
install_missing "${PACKAGES[@]}"

if [ "${1:-}" = "--deps-only" ]; then exit 0; fi

BUILD_DIR="${BUILD_DIR:-build}"
JOBS="${JOBS:-$(nproc)}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDROVAK_WERROR="${DROVAK_WERROR:-OFF}"
cmake --build "$BUILD_DIR" -j "$JOBS"
