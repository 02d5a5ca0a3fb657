# Run-time layout, the same in the build folder and in an installed copy:
#   bin/tarnel                 the host program
#   bin/libkv_platform.so      the windowing layer every tool shares
#   bin/lib/<tool>.so          the tool libraries, loaded by file name
#   bin/config/                files the tools read beside the host
# Every RUNPATH is relative to the file that carries it, so the folder can be
# moved as a whole.
set(KV_RUNTIME_DIR ${PROJECT_BINARY_DIR}/bin CACHE INTERNAL "where the host program is built")
set(KV_TOOL_LIBRARY_DIR ${PROJECT_BINARY_DIR}/bin/lib CACHE INTERNAL "where the tool libraries are built")
set(KV_INSTALL_RUNTIME_DIR bin CACHE INTERNAL "host program and platform library, below the prefix")
set(KV_INSTALL_TOOL_LIBRARY_DIR bin/lib CACHE INTERNAL "tool libraries, below the prefix")

# Build-tree RUNPATHs relative as well, so a copied build folder still runs.
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

# kv_tool: what starting the tool needs (host, tool libraries, simulated
# board), without the tests and benchmarks; scripts/run.sh builds only this.
if(NOT TARGET kv_tool)
  add_custom_target(kv_tool)
endif()

# kv_tool_library(<target> ENTRIES <name>...): a deliverable loaded by file name
# ("KV431.so" in bin/lib) that exports the listed entries and nothing else.
# A version script made from ENTRIES keeps every other symbol (inline and
# template copies included) local, so two tool libraries in one process never
# bind to each other's code or state. Add an entry by adding its name here.
# TEST_ONLY: built for the tests only, neither installed nor part of kv_tool.
function(kv_tool_library target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "TEST_ONLY" "" "ENTRIES")
  if(NOT ARG_ENTRIES)
    message(FATAL_ERROR "kv_tool_library(${target}): list its exported ENTRIES")
  endif()
  set(script "{\n  global:\n")
  foreach(entry IN LISTS ARG_ENTRIES)
    string(APPEND script "    ${entry};\n")
  endforeach()
  string(APPEND script "  local: *;\n};\n")
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.exports.map)
  file(CONFIGURE OUTPUT ${map} CONTENT "${script}" @ONLY)
  target_link_options(${target} PRIVATE -Wl,--version-script=${map} -Wl,--no-undefined)
  set_target_properties(${target} PROPERTIES
    PREFIX "" SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY ${KV_TOOL_LIBRARY_DIR}
    LINK_DEPENDS ${map}
    # The platform library lives one folder up, beside the host, in the build
    # folder as in an installed copy.
    INSTALL_RPATH "$ORIGIN/.."
    BUILD_WITH_INSTALL_RPATH ON
    KV_ENTRIES "${ARG_ENTRIES}")
  if(NOT ARG_TEST_ONLY)
    install(TARGETS ${target} LIBRARY DESTINATION ${KV_INSTALL_TOOL_LIBRARY_DIR})
    add_dependencies(kv_tool ${target})
  endif()
endfunction()
