# Run by cpack (CPACK_PROJECT_CONFIG_FILE): the package's library dependencies, as dpkg-shlibdeps
# computes them for the two programs. CPack's own way looks at every one of the ~1800 installed files
# with `file` first, which costs half a minute for two ELF files.
set(work "${CPACK_DROVAK_STAGING}/shlibdeps")
file(MAKE_DIRECTORY "${work}/debian")
file(WRITE "${work}/debian/control" "Source: drovak\n\nPackage: drovak\nArchitecture: any\n")
set(args "")
foreach(program ${CPACK_DROVAK_PROGRAMS})
  list(APPEND args "-e${program}")
endforeach()
execute_process(COMMAND dpkg-shlibdeps -O ${args}
  WORKING_DIRECTORY "${work}" OUTPUT_VARIABLE shlibs ERROR_VARIABLE ignored RESULT_VARIABLE status
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR NOT shlibs MATCHES "^shlibs:Depends=")
  message(FATAL_ERROR "dpkg-shlibdeps failed: ${ignored}")
endif()
string(REGEX REPLACE "^shlibs:Depends=" "" shlibs "${shlibs}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${shlibs}")
