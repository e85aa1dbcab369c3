# The Linux desktop install and its Debian package (cpack -G DEB, or scripts/package.sh).
#
# Debian's games layout: the game and its level producer in /usr/games (a games package keeps its
# programs there; their manuals in section 6), the asset package and the configuration in
# /usr/share/games/drovak, where both programs look from their own folder (DROVAK_INSTALLED_DATA).
# The package's fonts are links to the system's Noto fonts, which the package depends on.
set(DROVAK_VERSION ${PROJECT_VERSION})
set(DROVAK_RELEASE_DATE "2027-01-02")
set(DROVAK_RELEASE_DATE_RFC2822 "Sat, 02 Jan 2027 00:00:00 +0000")
set(DROVAK_APP_ID "org.drovak.game")
set(packaging ${DROVAK_ROOT}/packaging/linux)
set(staged ${CMAKE_BINARY_DIR}/packaging)

# Files made once at configure time (texts) and by the build (icons, compressed manuals).
configure_file(${packaging}/${DROVAK_APP_ID}.metainfo.xml.in ${staged}/${DROVAK_APP_ID}.metainfo.xml @ONLY)
configure_file(${packaging}/changelog.in ${staged}/changelog @ONLY)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(GZIP_PROGRAM gzip REQUIRED)
set(icon_sizes 48 64 128 256 512)
set(made "")
foreach(size ${icon_sizes})
  set(png ${staged}/icons/${size}/${DROVAK_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${staged}/icons/${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${packaging}/${DROVAK_APP_ID}.svg -o ${png}
    DEPENDS ${packaging}/${DROVAK_APP_ID}.svg VERBATIM)
  list(APPEND made ${png})
endforeach()
# gzip -n: no name or time stamp inside, so the same sources give the same package.
foreach(page drovak.6 drovak-levels.6)
  add_custom_command(OUTPUT ${staged}/${page}.gz
    COMMAND ${GZIP_PROGRAM} -9nc ${packaging}/${page} > ${staged}/${page}.gz
    DEPENDS ${packaging}/${page} VERBATIM)
  list(APPEND made ${staged}/${page}.gz)
endforeach()
add_custom_command(OUTPUT ${staged}/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9nc ${staged}/changelog > ${staged}/changelog.gz
  DEPENDS ${staged}/changelog VERBATIM)
list(APPEND made ${staged}/changelog.gz)
add_custom_target(drovak_desktop_files ALL DEPENDS ${made})

set(games_dir games)
set(data_dir share/games/drovak)
install(TARGETS drovak RUNTIME DESTINATION ${games_dir})
install(TARGETS drovak-levels RUNTIME DESTINATION ${games_dir})
install(FILES ${DROVAK_ROOT}/config/drovak.json DESTINATION ${data_dir})
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/DefaultPackage DESTINATION ${data_dir}
  PATTERN "Fonts" EXCLUDE)
# Each font of the package (tools/bake/fonts.txt) as a relative link to the system's copy.
file(STRINGS ${DROVAK_ROOT}/tools/bake/fonts.txt font_lines REGEX "^/")
set(font_links "")
foreach(line ${font_lines})
  string(REGEX REPLACE "[ \t].*$" "" font ${line})
  list(APPEND font_links ${font})
endforeach()
install(CODE "
  set(fonts \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${data_dir}/DefaultPackage/Fonts\")
  file(MAKE_DIRECTORY \"\${fonts}\")
  foreach(font ${font_links})
    get_filename_component(name \"\${font}\" NAME)
    file(RELATIVE_PATH target \"\${CMAKE_INSTALL_PREFIX}/${data_dir}/DefaultPackage/Fonts\" \"\${font}\")
    file(CREATE_LINK \"\${target}\" \"\${fonts}/\${name}\" SYMBOLIC)
  endforeach()
")
install(FILES ${packaging}/${DROVAK_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${staged}/${DROVAK_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${packaging}/${DROVAK_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
foreach(size ${icon_sizes})
  install(FILES ${staged}/icons/${size}/${DROVAK_APP_ID}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${staged}/drovak.6.gz ${staged}/drovak-levels.6.gz DESTINATION share/man/man6)
install(FILES ${packaging}/copyright ${staged}/changelog.gz DESTINATION share/doc/drovak)

# The package. Library dependencies come from dpkg-shlibdeps over the programs (DebianDepends.cmake);
# what they load at run time without linking (the GL ES and EGL drivers through libepoxy, the fonts,
# the opener of mail and web addresses) is named here.
# cpack packs the build as it stands (scripts/package.sh builds first): packing must not rebuild the
# programs under a test that is running them.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME drovak)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Drovak developers <feedback@drovak.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour-sorting puzzle game")
# The extended description; CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Drovak is a calm puzzle of bottles and coloured liquid: pour the top colour of
one bottle onto an empty bottle or onto the same colour until every bottle is
empty or full of one colour.

A thousand levels, undo, an extra bottle, hints, a daily challenge with a
calendar and trophies, a weekly ladder, a shop of bottle skins and
backgrounds, and 39 interface languages. The package also carries
drovak-levels, the game's level producer and solver.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://drovak.invalid/")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgles2, fonts-noto-core, fonts-noto-cjk")
set(CPACK_PROJECT_CONFIG_FILE ${DROVAK_ROOT}/cmake/DebianDepends.cmake)
set(CPACK_DROVAK_PROGRAMS ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/drovak ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/drovak-levels)
set(CPACK_DROVAK_STAGING ${staged})
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/cpack)
include(CPack)

# The package installed into a throw-away root and played there.
add_test(NAME DebianPackage.InstallsAndWinsLevelOne
  COMMAND bash ${DROVAK_ROOT}/tests/package/install-test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(DebianPackage.InstallsAndWinsLevelOne PROPERTIES TIMEOUT 600
  ENVIRONMENT "TMPDIR=${DROVAK_TEST_TMP}")
