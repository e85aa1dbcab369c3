#!/usr/bin/env bash
# Builds the libraries the WebAssembly build links, from Debian's source packages, with Debian's
# emscripten. Each library lands in DEPS/<name>-<source version>-<recipe hash>/ (include, lib), so a
# second run reuses it and a new Debian version or a changed recipe rebuilds just that one.
# Usage: tools/web/deps.sh DEPS_DIR   (writes DEPS_DIR/prefixes.cmake for the game's build)
set -euo pipefail

DEPS="$(realpath -m "$1")"
JOBS="${JOBS:-$(nproc)}"
SRC="$DEPS/src"
HERE="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$DEPS" "$SRC"

# Every object shares the game's thread model (shared memory); -O2 keeps the build quick. Links
# stay at -O0: the only programs linked here are the build systems' feature checks, and an
# optimised link runs the JavaScript optimiser for each of them.
export CFLAGS="-O2 -pthread"
export CXXFLAGS="-O2 -pthread"
export LDFLAGS="-O0"
export EMCC_SKIP_SANITY_CHECK=1
export NODE_PATH="${NODE_PATH:-$(dirname "$(dpkg -L node-acorn | grep -m1 '/acorn/package.json$')" | xargs dirname)}"
export EM_COMPILER_WRAPPER="${EM_COMPILER_WRAPPER:-$(command -v ccache || true)}"
EMCC_VERSION="$(emcc -dumpversion)"

log() { echo "[web deps] $*"; }

source_version() {
  apt-cache showsrc "$1" | awk '/^Version:/ {print $2}' | sort -V | tail -n 1
}

# unpack PACKAGE -> prints the unpacked source folder (Debian's patches applied)
unpack() {
  local pkg="$1" version upstream dir
  version="$(source_version "$pkg")"
  upstream="${version#*:}"
  upstream="${upstream%-*}"
  dir="$SRC/$pkg-$version"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir" "$SRC/dl-$pkg"
    mkdir -p "$SRC/dl-$pkg"
    (cd "$SRC/dl-$pkg" && apt-get source -qq "$pkg=$version" >/dev/null 2>&1 ||
      apt-get source -qq "$pkg=$version")
    local unpacked
    unpacked="$(find "$SRC/dl-$pkg" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
    mv "$unpacked" "$dir"
    rm -rf "$SRC/dl-$pkg"
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

cmake_build() {  # cmake_build SRC_DIR BUILD_DIR PREFIX args...
  local src="$1" build="$2" prefix="$3"
  shift 3
  CFLAGS=-pthread CXXFLAGS=-pthread emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
    "$@" >"$build.log" 2>&1 || { tail -n 40 "$build.log"; return 1; }
  cmake --build "$build" -j "$JOBS" >>"$build.log" 2>&1 || { tail -n 40 "$build.log"; return 1; }
  cmake --install "$build" >>"$build.log" 2>&1 || { tail -n 40 "$build.log"; return 1; }
}

# compile_all BUILD_DIR ARCHIVE FLAGS... -- SOURCES...: every source to an object (in parallel,
# through ccache), then one static archive. For libraries whose own build would spend minutes on
# feature checks that a fixed WebAssembly target answers the same way every time.
compile_all() {
  local build="$1" archive="$2"
  shift 2
  local flags=()
  while [ "$1" != "--" ]; do flags+=("$1"); shift; done
  shift
  mkdir -p "$build/obj"
  printf '%s\n' "$@" | xargs -P "$JOBS" -I{} sh -c '
    out="$0/obj/$(echo "{}" | sha1sum | cut -c1-12).o"
    emcc -w "$@" -c "{}" -o "$out" || exit 255' "$build" "${flags[@]}"
  rm -f "$archive"
  emar rcs "$archive" "$build"/obj/*.o
}

recipe_sdl2() {
  # SDL ships a fixed configuration for emscripten (SDL_config_emscripten.h); the driver folders
  # are the ones it names: emscripten video, audio, joystick, power, file system, locale and URLs.
  local src="$1" build="$2" prefix="$3" d
  local dirs=(. atomic audio audio/disk audio/dummy audio/emscripten cpuinfo dynapi events file
    filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten joystick/virtual
    loadso/dlopen locale locale/emscripten misc misc/emscripten power power/emscripten render
    render/opengles2 render/software sensor sensor/dummy stdlib thread thread/pthread timer
    timer/unix video video/emscripten video/yuv2rgb libm)
  local sources=()
  for d in "${dirs[@]}"; do sources+=("$src/src/$d"/*.c); done
  mkdir -p "$prefix/lib" "$prefix/include/SDL2"
  compile_all "$build" "$prefix/lib/libSDL2.a" $CFLAGS -I"$src/include" -I"$src/src" \
    -idirafter "$src/src/video/khronos" -DNDEBUG -- "${sources[@]}"
  cp "$src"/include/*.h "$prefix/include/SDL2/"
}

recipe_sdl2_mixer() {
  # The mixer and its WAVE loader: the game's sounds are baked as wav; no music codecs.
  local src="$1" build="$2" prefix="$3"
  mkdir -p "$prefix/lib" "$prefix/include/SDL2"
  compile_all "$build" "$prefix/lib/libSDL2_mixer.a" $CFLAGS -I"$src/include" -I"$src/src" \
    -I"$src/src/codecs" -I"$(prefix_of sdl2)/include/SDL2" -DMUSIC_WAV -DNDEBUG -- \
    "$src"/src/*.c "$src/src/codecs/music_wav.c" "$src/src/codecs/load_aiff.c" \
    "$src/src/codecs/load_voc.c" "$src/src/codecs/mp3utils.c"
  cp "$src/include/SDL_mixer.h" "$prefix/include/SDL2/"
}

recipe_freetype() {
  cmake_build "$1" "$2" "$3" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

recipe_harfbuzz() {
  cmake_build "$1" "$2" "$3" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
    -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
    -DCMAKE_FIND_ROOT_PATH="$(prefix_of freetype)" -DCMAKE_PREFIX_PATH="$(prefix_of freetype)"
}

recipe_fribidi() {
  # The release carries its generated tables; only the two configuration headers are written here.
  local src="$1" build="$2" prefix="$3" v
  mkdir -p "$build/include" "$prefix/lib" "$prefix/include/fribidi"
  v() { sed -n "s/^m4_define(fribidi_$1, *\([0-9]*\)).*/\1/p" "$src/configure.ac"; }
  sed -e "s/@PACKAGE@/fribidi/; s/@PACKAGE_NAME@/GNU FriBidi/; s/@PACKAGE_BUGREPORT@//" \
    -e "s/@FRIBIDI_VERSION@/$(v major_version).$(v minor_version).$(v micro_version)/" \
    -e "s/@FRIBIDI_MAJOR_VERSION@/$(v major_version)/; s/@FRIBIDI_MINOR_VERSION@/$(v minor_version)/" \
    -e "s/@FRIBIDI_MICRO_VERSION@/$(v micro_version)/; s/@FRIBIDI_INTERFACE_VERSION@/$(v interface_version)/g" \
    -e "s/@SIZEOF_INT@/4/; s/@FRIBIDI_MSVC_BUILD_PLACEHOLDER@//" \
    "$src/lib/fribidi-config.h.in" >"$build/include/fribidi-config.h"
  printf '%s\n' '#define HAVE_STDLIB_H 1' '#define HAVE_STRING_H 1' '#define HAVE_STRINGS_H 1' \
    '#define HAVE_MEMSET 1' '#define HAVE_MEMMOVE 1' '#define HAVE_STRDUP 1' '#define HAVE_STRINGIZE 1' \
    '#define HAVE_STDINT_H 1' '#define HAVE_INTTYPES_H 1' '#define SIZEOF_INT 4' >"$build/include/config.h"
  compile_all "$build" "$prefix/lib/libfribidi.a" $CFLAGS -DHAVE_CONFIG_H -I"$build/include" \
    -I"$src/lib" -DNDEBUG -- "$src"/lib/*.c
  cp "$src"/lib/fribidi*.h "$build/include/fribidi-config.h" "$prefix/include/fribidi/"
}

recipe_physfs() {
  cmake_build "$1" "$2" "$3" -DPHYSFS_BUILD_SHARED=OFF -DPHYSFS_BUILD_STATIC=ON \
    -DPHYSFS_BUILD_TEST=OFF -DPHYSFS_BUILD_DOCS=OFF -DPHYSFS_ARCHIVE_7Z=OFF \
    -DPHYSFS_ARCHIVE_GRP=OFF -DPHYSFS_ARCHIVE_WAD=OFF -DPHYSFS_ARCHIVE_HOG=OFF \
    -DPHYSFS_ARCHIVE_MVL=OFF -DPHYSFS_ARCHIVE_QPAK=OFF -DPHYSFS_ARCHIVE_SLB=OFF \
    -DPHYSFS_ARCHIVE_ISO9660=OFF -DPHYSFS_ARCHIVE_VDF=OFF
}

recipe_fmtlib() {
  # The game catches fmt's format errors (a damaged translation), so fmt throws real exceptions.
  cmake_build "$1" "$2" "$3" -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_INSTALL=ON \
    -DCMAKE_CXX_FLAGS="-pthread -fexceptions"
}

recipe_openssl() {
  # libcrypto alone, in plain C (no assembler, no engines or modules loaded at run time), without
  # the algorithms the game never uses (it needs AES-CBC and Base64).
  local src="$1" build="$2" prefix="$3"
  rm -rf "$build" && cp -a "$src" "$build"
  # Plain Configure and make with emcc named: emconfigure's CROSS_COMPILE=em would make that "ememcc".
  (cd "$build" && ./Configure linux-generic32 no-asm no-shared no-dso no-engine \
    no-tests no-sock no-afalgeng no-ui-console no-async no-secure-memory no-autoload-config \
    no-dh no-dsa no-ec no-sm2 no-sm3 no-sm4 no-idea no-camellia no-seed no-bf no-cast no-rc2 \
    no-rc4 no-rc5 no-md4 no-mdc2 no-whirlpool no-rmd160 no-aria no-cms no-ts no-ocsp no-ct no-srp \
    no-comp no-siv no-scrypt no-legacy \
    --prefix="$prefix" --openssldir="$prefix/ssl" CC=emcc AR=emar RANLIB=emranlib >"$build.log" 2>&1 &&
    make -j "$JOBS" build_generated >>"$build.log" 2>&1 &&
    make -j "$JOBS" libcrypto.a >>"$build.log" 2>&1) || { tail -n 40 "$build.log"; return 1; }
  mkdir -p "$prefix/lib" "$prefix/include"
  cp "$build/libcrypto.a" "$prefix/lib/"
  cp -r "$build/include/openssl" "$prefix/include/"
}

recipe_icu() {
  # The common library (line breaking) only; its data comes as an archive file at run time. A cross
  # build wants a configured native tree beside it; nothing of it needs building but its make files.
  local src="$1/source" build="$2" prefix="$3"
  mkdir -p "$build/native" "$build/wasm"
  (cd "$build/native" && CFLAGS=-O1 CXXFLAGS=-O1 "$src/configure" --disable-tests --disable-samples \
    --disable-extras --disable-icuio --disable-layoutex >"$build.log" 2>&1 &&
    make config/icucross.mk config/icucross.inc >>"$build.log" 2>&1) || { tail -n 40 "$build.log"; return 1; }
  (cd "$build/wasm" && emconfigure "$src/configure" --host=i686-pc-linux-gnu \
    --with-cross-build="$build/native" --enable-static --disable-shared --disable-tools \
    --disable-tests --disable-samples --disable-extras --disable-icuio --disable-layoutex \
    --with-data-packaging=archive --prefix="$prefix" >>"$build.log" 2>&1 &&
    mkdir -p lib && emmake make -j "$JOBS" -C stubdata >>"$build.log" 2>&1 &&
    emmake make -j "$JOBS" -C common >>"$build.log" 2>&1) || { tail -n 40 "$build.log"; return 1; }
  mkdir -p "$prefix/lib" "$prefix/include" "$prefix/share"
  cp "$build/wasm/lib/libicuuc.a" "$prefix/lib/"
  cp "$build/wasm/stubdata/libicudata.a" "$prefix/lib/" 2>/dev/null ||
    cp "$build/wasm/lib/libicudata.a" "$prefix/lib/"
  cp -r "$src/common/unicode" "$prefix/include/"
  cp "$src/data/in/"icudt*l.dat "$prefix/share/"
}

recipe_stb() {
  # The picture reader and writer the game uses, compiled once from the single-file sources.
  local src="$1" build="$2" prefix="$3"
  mkdir -p "$build" "$prefix/lib" "$prefix/include"
  printf '#define STB_IMAGE_IMPLEMENTATION\n#include "stb_image.h"\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include "stb_image_write.h"\n' >"$build/stb.c"
  emcc $CFLAGS -I"$src" -c "$build/stb.c" -o "$build/stb.o"
  emar rcs "$prefix/lib/libstb.a" "$build/stb.o"
  cp "$src/stb_image.h" "$src/stb_image_write.h" "$prefix/include/"
}

# name -> Debian source package
declare -A PACKAGE=(
  [sdl2]=libsdl2 [sdl2_mixer]=libsdl2-mixer [freetype]=freetype [harfbuzz]=harfbuzz
  [fribidi]=fribidi [physfs]=libphysfs [fmtlib]=fmtlib [openssl]=openssl [icu]=icu [stb]=libstb
)
ORDER=(sdl2 sdl2_mixer freetype harfbuzz fribidi physfs fmtlib openssl icu stb)

declare -A PREFIX=()
prefix_of() { echo "${PREFIX[$1]}"; }

for name in "${ORDER[@]}"; do
  pkg="${PACKAGE[$name]}"
  version="$(source_version "$pkg")"
  [ -n "$version" ] || { echo "[web deps] no source package $pkg (is the deb-src entry there?)" >&2; exit 1; }
  hash="$( (declare -f "recipe_$name" cmake_build compile_all; echo "$EMCC_VERSION $CFLAGS") | sha1sum | cut -c1-8)"
  prefix="$DEPS/$name-${version//[:~+]/_}-$hash"
  PREFIX[$name]="$prefix"
  if [ -f "$prefix/.done" ]; then
    log "$name $version: cached"
    continue
  fi
  log "$name $version: building"
  start=$SECONDS
  src="$(unpack "$pkg")"
  rm -rf "$prefix" "$DEPS/build/$name"
  mkdir -p "$DEPS/build"
  "recipe_$name" "$src" "$DEPS/build/$name" "$prefix"
  touch "$prefix/.done"
  log "$name: built in $((SECONDS - start)) s"
done

# Header-only libraries, from the Debian -dev packages scripts/setup.sh installs.
HEADERS="$DEPS/headers"
rm -rf "$HEADERS" && mkdir -p "$HEADERS/nlohmann_json" "$HEADERS/cli11" "$HEADERS/glm"
cp -r /usr/include/nlohmann "$HEADERS/nlohmann_json/"
cp -r /usr/include/CLI "$HEADERS/cli11/"
cp -r /usr/include/glm "$HEADERS/glm/"

{
  echo "# Written by tools/web/deps.sh: where each library for the web build is."
  for name in "${ORDER[@]}"; do echo "set(DROVAK_WEB_${name^^} \"${PREFIX[$name]}\")"; done
  echo "set(DROVAK_WEB_HEADERS \"$HEADERS\")"
} >"$DEPS/prefixes.cmake"
