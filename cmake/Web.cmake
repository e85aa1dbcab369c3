# The WebAssembly build's libraries: the same target names the desktop build gets from find_package,
# pointing at what tools/web/deps.sh built from Debian's sources (DROVAK_WEB_DEPS/prefixes.cmake).
# Header-only libraries come from the Debian -dev packages on this machine.
if(NOT DROVAK_WEB_DEPS)
  message(FATAL_ERROR "The web build needs -DDROVAK_WEB_DEPS=<folder written by tools/web/deps.sh>")
endif()
include(${DROVAK_WEB_DEPS}/prefixes.cmake)

# Plain -I, not -isystem: emscripten puts its own old SDL headers on the system path, and ours must win.
function(drovak_web_lib name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;DEPS;DEFS" ${ARGN})
  string(MAKE_C_IDENTIFIER "drovak_web_${name}" target)
  add_library(${target} INTERFACE)
  target_include_directories(${target} INTERFACE ${ARG_INCLUDES})
  target_link_libraries(${target} INTERFACE ${ARG_LIBS} ${ARG_DEPS})
  if(ARG_DEFS)
    target_compile_definitions(${target} INTERFACE ${ARG_DEFS})
  endif()
  add_library(${name} ALIAS ${target})
endfunction()

drovak_web_lib(Threads::Threads)
drovak_web_lib(nlohmann_json::nlohmann_json INCLUDES ${DROVAK_WEB_HEADERS}/nlohmann_json)
drovak_web_lib(CLI11::CLI11 INCLUDES ${DROVAK_WEB_HEADERS}/cli11)
drovak_web_lib(glm::glm INCLUDES ${DROVAK_WEB_HEADERS}/glm)
drovak_web_lib(fmt::fmt INCLUDES ${DROVAK_WEB_FMTLIB}/include LIBS ${DROVAK_WEB_FMTLIB}/lib/libfmt.a)
drovak_web_lib(OpenSSL::Crypto INCLUDES ${DROVAK_WEB_OPENSSL}/include
  LIBS ${DROVAK_WEB_OPENSSL}/lib/libcrypto.a)
drovak_web_lib(SDL2::SDL2 INCLUDES ${DROVAK_WEB_SDL2}/include ${DROVAK_WEB_SDL2}/include/SDL2
  LIBS ${DROVAK_WEB_SDL2}/lib/libSDL2.a)
drovak_web_lib(PkgConfig::SDL2_MIXER INCLUDES ${DROVAK_WEB_SDL2_MIXER}/include ${DROVAK_WEB_SDL2_MIXER}/include/SDL2
  LIBS ${DROVAK_WEB_SDL2_MIXER}/lib/libSDL2_mixer.a DEPS SDL2::SDL2)
# GL ES 3 comes straight from the browser's WebGL 2; the loader's header just names it.
drovak_web_lib(PkgConfig::EPOXY)
drovak_web_lib(PkgConfig::FREETYPE INCLUDES ${DROVAK_WEB_FREETYPE}/include/freetype2
  LIBS ${DROVAK_WEB_FREETYPE}/lib/libfreetype.a)
drovak_web_lib(PkgConfig::HARFBUZZ INCLUDES ${DROVAK_WEB_HARFBUZZ}/include/harfbuzz
  LIBS ${DROVAK_WEB_HARFBUZZ}/lib/libharfbuzz.a DEPS PkgConfig::FREETYPE)
drovak_web_lib(PkgConfig::FRIBIDI INCLUDES ${DROVAK_WEB_FRIBIDI}/include/fribidi
  LIBS ${DROVAK_WEB_FRIBIDI}/lib/libfribidi.a)
drovak_web_lib(PkgConfig::ICU_UC INCLUDES ${DROVAK_WEB_ICU}/include
  LIBS ${DROVAK_WEB_ICU}/lib/libicuuc.a ${DROVAK_WEB_ICU}/lib/libicudata.a)
drovak_web_lib(PkgConfig::PHYSFS INCLUDES ${DROVAK_WEB_PHYSFS}/include
  LIBS ${DROVAK_WEB_PHYSFS}/lib/libphysfs.a)
drovak_web_lib(PkgConfig::STB INCLUDES ${DROVAK_WEB_STB}/include LIBS ${DROVAK_WEB_STB}/lib/libstb.a)

# The few system headers the browser's C library lacks (the GL loader's, backtraces), ours.
include_directories(BEFORE ${DROVAK_ROOT}/src/platform/web/include)
# The game's threads run as browser threads on shared memory; its code throws and catches.
# Routines resume each other by tail calls (symmetric transfer), a feature every current browser has.
add_compile_options(-pthread -fexceptions -mtail-call
  "SHELL:-include ${DROVAK_ROOT}/src/platform/web/include/drovak_web_compat.h")
add_link_options(-pthread -fexceptions -mtail-call)
