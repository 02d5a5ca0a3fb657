# kv_model_library(<name> ENTRY <entry> SOURCES <files>...)
# A model library: the model's entry source (profile + look through
# KV_MODEL_ENTRY), exporting only <entry>, loaded by file name "<name>.so" from
# the tools' library folder bin/lib beside the host.
function(kv_model_library name)
  cmake_parse_arguments(ARG "" "ENTRY" "SOURCES" ${ARGN})
  if(NOT ARG_ENTRY OR NOT ARG_SOURCES)
    message(FATAL_ERROR "kv_model_library(${name}) needs ENTRY and SOURCES")
  endif()
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports.map)
  file(WRITE ${map} "{\n  global: ${ARG_ENTRY};\n  local: *;\n};\n")
  add_library(${name} SHARED ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kv_model_looks kv_modeltool_ui kv_models)
  # Only the entry leaves the library; copies of inline and template code stay local.
  target_link_options(${name} PRIVATE -Wl,--version-script=${map} -Wl,--no-undefined)
  set_target_properties(${name} PROPERTIES
    OUTPUT_NAME ${name}
    PREFIX ""
    SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin/lib
    LINK_DEPENDS ${map})
  kv_warnings(${name})
endfunction()
