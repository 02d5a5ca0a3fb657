# kv_model_library(<name> ENTRY <entry> SOURCES <files>...)
# A model library: the model's entry source (its profile and look through
# KV_MODEL_ENTRY) on the shared tool, exporting only <entry>, loaded by file
# name "<name>.so" from the tools' library folder (kv_tool_library).
function(kv_model_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "ENTRY" "SOURCES")
  if(NOT ARG_ENTRY OR NOT ARG_SOURCES)
    message(FATAL_ERROR "kv_model_library(${name}) needs ENTRY and SOURCES")
  endif()
  add_library(${name} SHARED ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kv_model_looks kv_modeltool_ui kv_models)
  kv_tool_library(${name} ENTRIES ${ARG_ENTRY})
  kv_warnings(${name})
endfunction()
