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

set(KV_SUITE_DISCOVERY_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/DiscoverTestSuites.cmake)

# kv_register_gtests(<target> [PROPERTIES <name> <value>...])
function(kv_register_gtests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES")
  set_property(GLOBAL APPEND PROPERTY KV_TEST_TARGETS ${target})
  if(NOT KV_TEST_PER_SUITE)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ${arg_PROPERTIES})
    return()
  endif()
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
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${ctest_file})
endfunction()
