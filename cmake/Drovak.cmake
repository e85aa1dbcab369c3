# drovak_library(NAME DIRS dir... DEPS target...)
# A static library of every .cpp below the given folders of src/ (web/ folders only in the browser
# build, desktop/ folders only in the desktop build); an empty one becomes an interface library so
# dependents link before the folder has code.
#
# Its sources see only its own folders and those of the libraries it depends on (directly or not):
# the include path is a folder of links to just those parts of src/, so an include of a folder the
# library does not name fails to build.
function(drovak_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${DROVAK_ROOT}/src/${dir}/*.cpp)
    # A folder named web/ holds the browser's form of a service, desktop/ the desktop's.
    if(DROVAK_WEB)
      set(other_build desktop)
    else()
      set(other_build web)
    endif()
    foreach(file ${found})
      file(RELATIVE_PATH inside ${DROVAK_ROOT}/src ${file})
      if(NOT inside MATCHES "(^|/)${other_build}/")
        list(APPEND sources ${file})
      endif()
    endforeach()
  endforeach()
  set(folders ${ARG_DIRS})
  foreach(dep ${ARG_DEPS})
    if(TARGET ${dep})
      get_target_property(dep_folders ${dep} DROVAK_FOLDERS)
      if(dep_folders)
        list(APPEND folders ${dep_folders})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(farm ${CMAKE_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${farm})
  foreach(dir ${folders})
    get_filename_component(parent ${farm}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${DROVAK_ROOT}/src/${dir} ${farm}/${dir} SYMBOLIC)
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${farm})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${farm})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  set_target_properties(${name} PROPERTIES DROVAK_FOLDERS "${folders}")
endfunction()

# The tests' temporary folder (TMPDIR): one per build, so that runs from other checkouts, or from
# other machines' sandboxes that share /tmp and reuse the same process ids, never meet a test's files.
set(DROVAK_TEST_TMP ${CMAKE_BINARY_DIR}/test-tmp)
file(MAKE_DIRECTORY ${DROVAK_TEST_TMP})
if(NOT TARGET drovak_test_tmp)
  add_custom_target(drovak_test_tmp ALL COMMAND ${CMAKE_COMMAND} -E make_directory ${DROVAK_TEST_TMP})
endif()

# drovak_test_suite(NAME DIR dir DEPS target...): one GoogleTest program per folder of tests/.
function(drovak_test_suite name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${DROVAK_ROOT}/tests/${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${DROVAK_ROOT}/src ${DROVAK_ROOT}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    DROVAK_SOURCE_DIR="${DROVAK_ROOT}" DROVAK_BINARY_DIR="${CMAKE_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "DROVAK_BIN_DIR=${CMAKE_BINARY_DIR}/bin" ENVIRONMENT_MODIFICATION
               "TMPDIR=set:${DROVAK_TEST_TMP}")
endfunction()

# drovak_bench(NAME DIR dir DEPS target...): one Google Benchmark program per folder of bench/.
function(drovak_bench name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${DROVAK_ROOT}/bench/${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${DROVAK_ROOT}/src ${DROVAK_ROOT}/bench)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE DROVAK_SOURCE_DIR="${DROVAK_ROOT}")
endfunction()
