# Adding a chip model is its folder and one line in models/CMakeLists.txt:
#
#   kv_model_library(<name> ENTRY <entry> FOLDER <folder> [TEST_ONLY])
#
# <folder> (relative to models/, or absolute) holds, for the stem <Stem> made
# from the folder's name ("kv431e" -> "Kv431e"):
#   <Stem>Profile.cpp   const core::ModelProfile& <Stem>Profile()   core data, no Qt
#   <Stem>Look.cpp      const ui::ModelLook& <Stem>Look()            the windows' look
#   <Stem>Expected.cpp  const ModelExpected& <Stem>Expected()        what the tests compare with
# The line adds the profile to kv_model_profiles, the look to kv_model_looks, builds
# the library <name>.so exporting only <entry> (its one-line entry is made
# here), and puts the model on the list every registry and per-model test is
# made from (kv_model_registry). TEST_ONLY: built and tested, never installed
# nor part of the tool (a throwaway model of a test build).
#
# kv_model_registry(), after the last kv_model_library line, writes that list
# as models/BuiltModels.h: KV_FOR_EACH_BUILT_MODEL(X) calls
# X(name, Stem, entry, testOnly) once per model, in the order of the lines;
# with the tests, it also makes kv_model_expected of the Expected files.

set(KV_MODEL_ENTRY_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/ModelEntry.cpp.in)

function(kv_model_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "TEST_ONLY" "ENTRY;FOLDER" "")
  if(NOT ARG_ENTRY OR NOT ARG_FOLDER)
    message(FATAL_ERROR "kv_model_library(${name}) needs ENTRY and FOLDER")
  endif()
  cmake_path(ABSOLUTE_PATH ARG_FOLDER BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  cmake_path(GET ARG_FOLDER FILENAME folder_name)
  string(SUBSTRING "${folder_name}" 0 1 first)
  string(SUBSTRING "${folder_name}" 1 -1 rest)
  string(TOUPPER "${first}" first)
  set(stem "${first}${rest}")
  foreach(part Profile Look Expected)
    if(NOT EXISTS ${ARG_FOLDER}/${stem}${part}.cpp)
      message(FATAL_ERROR "kv_model_library(${name}): ${ARG_FOLDER}/${stem}${part}.cpp is missing "
                          "(see docs/adding-a-model.md)")
    endif()
  endforeach()
  get_property(names GLOBAL PROPERTY KV_MODEL_NAMES)
  if(name IN_LIST names)
    message(FATAL_ERROR "kv_model_library(${name}): the model is added twice")
  endif()

  target_sources(kv_model_profiles PRIVATE ${ARG_FOLDER}/${stem}Profile.cpp)
  set(test_only 0)
  set(tool_flags)
  if(ARG_TEST_ONLY)
    set(test_only 1)
    set(tool_flags TEST_ONLY)
  endif()
  set_property(GLOBAL APPEND PROPERTY KV_MODEL_NAMES ${name})
  if(NOT ARG_TEST_ONLY)
    # What the catalogue's rows start (tests/catalogue makes its stand-ins from these).
    set_property(GLOBAL APPEND PROPERTY KV_CATALOGUE_MODELS ${name})
    set_property(GLOBAL APPEND PROPERTY KV_CATALOGUE_ENTRIES ${ARG_ENTRY})
  endif()
  set_property(GLOBAL APPEND PROPERTY KV_MODEL_ROWS "X(${name}, ${stem}, ${ARG_ENTRY}, ${test_only})")
  set_property(GLOBAL APPEND PROPERTY KV_MODEL_EXPECTED_SOURCES ${ARG_FOLDER}/${stem}Expected.cpp)
  if(NOT KV_BUILD_GUI)
    return()
  endif()

  target_sources(kv_model_looks PRIVATE ${ARG_FOLDER}/${stem}Look.cpp)
  set(entry_source ${CMAKE_CURRENT_BINARY_DIR}/entries/${stem}Entry.cpp)
  set(ENTRY ${ARG_ENTRY})
  set(STEM ${stem})
  set(NAME ${name})
  configure_file(${KV_MODEL_ENTRY_TEMPLATE} ${entry_source} @ONLY)
  add_library(${name} SHARED ${entry_source})
  target_link_libraries(${name} PRIVATE kv_model_looks kv_model_ui kv_model_profiles)
  kv_tool_library(${name} ${tool_flags} ENTRIES ${ARG_ENTRY})
  kv_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY KV_MODEL_LIBRARIES ${name})
endfunction()

# Writes the list of the models added above; kv_model_profiles carries it to every
# user of the profiles. Call once, after the last kv_model_library line.
function(kv_model_registry)
  get_property(rows GLOBAL PROPERTY KV_MODEL_ROWS)
  if(NOT rows)
    message(FATAL_ERROR "kv_model_registry(): no kv_model_library line before it")
  endif()
  list(JOIN rows " \\\n  " body)
  set(dir ${PROJECT_BINARY_DIR}/generated)
  file(CONFIGURE OUTPUT ${dir}/models/BuiltModels.h CONTENT
"#pragma once
// Made by kv_model_registry() (cmake/ModelLibrary.cmake) from the
// kv_model_library lines of models/CMakeLists.txt: every model this build
// defines, in the order of those lines, as X(name, Stem, entry, testOnly).
#define KV_FOR_EACH_BUILT_MODEL(X) \\
  ${body}
" @ONLY)
  target_include_directories(kv_model_profiles PUBLIC ${dir})

  # The models' expected values, for the tests only.
  if(KV_BUILD_TESTS)
    get_property(expected GLOBAL PROPERTY KV_MODEL_EXPECTED_SOURCES)
    add_library(kv_model_expected STATIC ${expected})
    target_link_libraries(kv_model_expected PUBLIC kv_model_profiles)
    kv_warnings(kv_model_expected)
  endif()
endfunction()
