# How the GoogleTest programs become CTest tests.
#
# Every case is a CTest test named exactly as GoogleTest names it
# (Suite.Case, or Instance/Suite.Case/Suffix for a parameterised case, the
# suffix coming from the suite's name generator), never with the parameter's
# bytes, so names are the same in every build.
#
# With KV_TEST_PER_SUITE (the sanitizer presets) each GoogleTest suite is one
# CTest test instead, run in one process: under a sanitizer most of a case's
# time is the process start, and a suite of hundreds of cases would spend
# minutes starting. Every case still runs.
option(KV_TEST_PER_SUITE "One CTest test per GoogleTest suite instead of one per case" OFF)

# Every test has a time limit, so that a hang (a modal window nobody closes,
# a wait that never ends) fails within minutes and names itself. A case takes
# seconds; a suite in one process under a sanitizer takes longer. A test that
# is known to need more gives its own TIMEOUT among its PROPERTIES.
set(KV_TEST_TIMEOUT 180 CACHE STRING "Time limit of one CTest test per case, in seconds")
set(KV_TEST_SUITE_TIMEOUT 600 CACHE STRING "Time limit of one CTest test per suite, in seconds")

set(KV_SUITE_DISCOVERY_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/DiscoverTestSuites.cmake)

# kv_register_gtests(<target> [PROPERTIES <name> <value>...])
function(kv_register_gtests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES")
  set_property(GLOBAL APPEND PROPERTY KV_TEST_TARGETS ${target})
  # The default first: a TIMEOUT among the caller's properties comes later and wins.
  if(NOT KV_TEST_PER_SUITE)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
      PROPERTIES TIMEOUT ${KV_TEST_TIMEOUT} ${arg_PROPERTIES})
    return()
  endif()
  set(arg_PROPERTIES TIMEOUT ${KV_TEST_SUITE_TIMEOUT} ${arg_PROPERTIES})
  # The properties go to the discovery step through a file: a list does not
  # survive a custom command's arguments.
  set(props_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suite_properties.cmake)
  set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  set(props "")
  foreach(p IN LISTS arg_PROPERTIES)
    string(APPEND props " [==[${p}]==]")
  endforeach()
  file(WRITE ${props_file} "set(properties${props})\n")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D "program=$<TARGET_FILE:${target}>" -D "properties_file=${props_file}"
            -D "working_dir=${CMAKE_CURRENT_BINARY_DIR}" -D "ctest_file=${ctest_file}"
            -P ${KV_SUITE_DISCOVERY_SCRIPT}
    BYPRODUCTS ${ctest_file}
    VERBATIM)
  # Until the program is built its suites are unknown: a test that fails says so.
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  file(WRITE ${include_file}
    "if(EXISTS [==[${ctest_file}]==])\n"
    "  include([==[${ctest_file}]==])\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "  set_tests_properties(${target}_NOT_BUILT PROPERTIES TIMEOUT ${KV_TEST_SUITE_TIMEOUT})\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
