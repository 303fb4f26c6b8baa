# The layers of the code as build facts. Each layer is an object library built from the source
# files of the folders it owns (each folder on its own, not its sub-folders) and declares the
# layers it includes directly: a graph of needs, not a ladder. The include check
# (scripts/check-layers.py) reads the table this file writes and fails the build on an include of a
# layer that is not declared; configuration fails on a code file that no layer owns and on a source
# file of an extension that would not be compiled. The layers compile side by side: only the
# include check orders them.
#
#   kvq_layer(<name> ROOT <include root> FOLDERS <folder>... [USES <layer>...]
#             [INTERFACE <header>...] [LIBRARIES <external target>...] [HEAVY_HEADERS <header>...])
#
# A folder may not exist yet (a subsystem with nothing built). INTERFACE names the only headers of
# the layer that other layers may include (a name may hold a '*' for any file name of one folder);
# without it every header of the layer may be included. HEAVY_HEADERS are outside headers most of the
# layer's files include: the layer then gets a precompiled header of its own with them.

set_property(GLOBAL PROPERTY KVQ_LAYERS "")

# The standard headers nearly every file includes, compiled once and reused by every layer.
set(KVQ_COMMON_HEADERS <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <set> <string>
    <string_view> <vector>)
function(kvq_use_common_headers target)
  if(NOT TARGET kvq_common_headers)
    add_library(kvq_common_headers OBJECT ${CMAKE_SOURCE_DIR}/cmake/CommonHeaders.cpp)
    if(KVQ_SANITIZE)
      target_compile_options(kvq_common_headers PRIVATE ${KVQ_SANITIZE_FLAGS})
    endif()
    target_precompile_headers(kvq_common_headers PRIVATE ${KVQ_COMMON_HEADERS})
  endif()
  target_precompile_headers(${target} REUSE_FROM kvq_common_headers)
endfunction()

# Compiles a layer's files in batches, one translation unit a batch: the headers they share are read
# once per batch, not once per file, which roughly halves a cold build. Two files that define the same
# private name (an anonymous namespace's, a static one) never share a batch (scripts/unity-groups.py
# reads the names when the build is configured; a name made private to two files of one batch since
# then needs a new configuration).
function(kvq_batch_sources target)
  execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/unity-groups.py ${KVQ_UNITY_BATCH} ${ARGN}
                  OUTPUT_VARIABLE assignment RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "scripts/unity-groups.py could not batch the files of ${target}")
  endif()
  string(REPLACE "\n" ";" assignment "${assignment}")
  foreach(line IN LISTS assignment)
    if(line MATCHES "^([0-9]+) (.+)$")
      set_source_files_properties(${CMAKE_MATCH_2} PROPERTIES UNITY_GROUP ${target}_${CMAKE_MATCH_1})
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

function(kvq_layer name)
  cmake_parse_arguments(L "" "ROOT" "FOLDERS;USES;INTERFACE;LIBRARIES;HEAVY_HEADERS" ${ARGN})
  set(sources)
  foreach(folder IN LISTS L_FOLDERS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(SORT sources)
  foreach(used IN LISTS L_USES)
    get_property(known GLOBAL PROPERTY KVQ_LAYERS)
    if(NOT used IN_LIST known)
      message(FATAL_ERROR "layer ${name} uses ${used}, which is not declared before it")
    endif()
  endforeach()

  # What a layer needs of outside libraries and include roots, its users need to compile against
  # its headers.
  set(libraries ${L_LIBRARIES})
  set(roots ${CMAKE_SOURCE_DIR}/${L_ROOT})
  foreach(used IN LISTS L_USES)
    get_property(more GLOBAL PROPERTY KVQ_LAYER_LIBRARIES_${used})
    list(APPEND libraries ${more})
    get_property(more GLOBAL PROPERTY KVQ_LAYER_ROOTS_${used})
    list(APPEND roots ${more})
  endforeach()
  list(REMOVE_DUPLICATES libraries)
  list(REMOVE_DUPLICATES roots)

  set(target kvq_${name})
  if(sources)
    add_library(${target} OBJECT ${sources})
    target_include_directories(${target} PRIVATE ${roots})
    if(KVQ_SANITIZE)
      target_compile_options(${target} PRIVATE ${KVQ_SANITIZE_FLAGS})
    endif()
    if(L_HEAVY_HEADERS)
      target_precompile_headers(${target} PRIVATE ${KVQ_COMMON_HEADERS} ${L_HEAVY_HEADERS})
    else()
      kvq_use_common_headers(${target})
    endif()
    target_link_libraries(${target} PRIVATE ${libraries})
    if(KVQ_UNITY)
      kvq_batch_sources(${target} ${sources})
    endif()
  else()
    add_library(${target} INTERFACE)
  endif()

  set_property(GLOBAL APPEND PROPERTY KVQ_LAYERS ${name})
  set_property(GLOBAL PROPERTY KVQ_LAYER_ROOT_${name} ${L_ROOT})
  set_property(GLOBAL PROPERTY KVQ_LAYER_FOLDERS_${name} ${L_FOLDERS})
  set_property(GLOBAL PROPERTY KVQ_LAYER_USES_${name} ${L_USES})
  set_property(GLOBAL PROPERTY KVQ_LAYER_INTERFACE_${name} ${L_INTERFACE})
  set_property(GLOBAL PROPERTY KVQ_LAYER_LIBRARIES_${name} ${libraries})
  set_property(GLOBAL PROPERTY KVQ_LAYER_ROOTS_${name} ${roots})
endfunction()

# A program's own folders, checked like a layer but built by the caller.
function(kvq_program_layer name)
  cmake_parse_arguments(L "" "ROOT" "FOLDERS;USES" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY KVQ_LAYERS ${name})
  set_property(GLOBAL PROPERTY KVQ_LAYER_ROOT_${name} ${L_ROOT})
  set_property(GLOBAL PROPERTY KVQ_LAYER_FOLDERS_${name} ${L_FOLDERS})
  set_property(GLOBAL PROPERTY KVQ_LAYER_USES_${name} ${L_USES})
endfunction()

# The objects of the given layers, for the library that links them.
function(kvq_layer_objects out)
  set(result)
  foreach(name IN LISTS ARGN)
    if(TARGET kvq_${name})
      get_target_property(type kvq_${name} TYPE)
      if(type STREQUAL "OBJECT_LIBRARY")
        list(APPEND result $<TARGET_OBJECTS:kvq_${name}>)
      endif()
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Source folders of the project that hold code: everything but tests, benchmarks and documents.
set(KVQ_UNCHECKED_FOLDERS tests bench docs examples scripts cmake build fuzz .git .ci)
# Every C and C++ file name ending: headers, and sources of which only .cpp is compiled.
set(KVQ_CODE_PATTERNS *.cpp *.h *.cc *.cxx *.c++ *.c *.hpp *.hh *.hxx *.h++ *.inl *.ipp *.tcc)

# Writes the layer table for the include check and fails on a code folder that no layer owns.
function(kvq_write_layer_table)
  get_property(layers GLOBAL PROPERTY KVQ_LAYERS)
  set(owned)
  set(json "{\n  \"layers\": [")
  set(first TRUE)
  foreach(name IN LISTS layers)
    get_property(root GLOBAL PROPERTY KVQ_LAYER_ROOT_${name})
    get_property(folders GLOBAL PROPERTY KVQ_LAYER_FOLDERS_${name})
    get_property(uses GLOBAL PROPERTY KVQ_LAYER_USES_${name})
    get_property(interface GLOBAL PROPERTY KVQ_LAYER_INTERFACE_${name})
    list(APPEND owned ${folders})
    foreach(list_name folders uses interface)
      set(quoted)
      foreach(item IN LISTS ${list_name})
        list(APPEND quoted "\"${item}\"")
      endforeach()
      list(JOIN quoted ", " ${list_name}_json)
    endforeach()
    if(NOT first)
      string(APPEND json ",")
    endif()
    set(first FALSE)
    string(APPEND json "\n    {\"name\": \"${name}\", \"root\": \"${root}\", \"folders\": [${folders_json}], "
                       "\"uses\": [${uses_json}], \"interface\": [${interface_json}]}")
  endforeach()
  set(unchecked)
  foreach(item IN LISTS KVQ_UNCHECKED_FOLDERS)
    list(APPEND unchecked "\"${item}\"")
  endforeach()
  list(JOIN unchecked ", " unchecked_json)
  string(APPEND json "\n  ],\n  \"unchecked\": [${unchecked_json}]\n}\n")
  file(WRITE ${CMAKE_BINARY_DIR}/layers.json "${json}")

  # Every folder with source files must belong to a layer (build folders are skipped).
  file(GLOB tops RELATIVE ${CMAKE_SOURCE_DIR} LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/*)
  set(code)
  foreach(top IN LISTS tops)
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${top} OR top IN_LIST KVQ_UNCHECKED_FOLDERS
       OR EXISTS ${CMAKE_SOURCE_DIR}/${top}/CMakeCache.txt OR EXISTS ${CMAKE_SOURCE_DIR}/${top}/CMakeFiles
       OR ${CMAKE_SOURCE_DIR}/${top} STREQUAL ${CMAKE_BINARY_DIR})
      continue()
    endif()
    set(patterns)
    foreach(pattern IN LISTS KVQ_CODE_PATTERNS)
      list(APPEND patterns ${CMAKE_SOURCE_DIR}/${top}/${pattern})
    endforeach()
    file(GLOB_RECURSE found RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS ${patterns})
    list(APPEND code ${found})
  endforeach()
  set(unowned)
  set(uncompiled)
  foreach(file IN LISTS code)
    get_filename_component(folder ${file} DIRECTORY)
    if(NOT folder IN_LIST owned)
      list(APPEND unowned ${folder})
    endif()
    # A layer compiles its .cpp files: a source of another ending would silently not be built.
    if(file MATCHES "\\.(cc|cxx|c\\+\\+|c)$")
      list(APPEND uncompiled ${file})
    endif()
  endforeach()
  if(uncompiled)
    list(JOIN uncompiled ", " listed)
    message(FATAL_ERROR "source files that no layer compiles: ${listed} (name them .cpp)")
  endif()
  if(unowned)
    list(REMOVE_DUPLICATES unowned)
    list(JOIN unowned ", " listed)
    message(FATAL_ERROR "code folders that no layer owns: ${listed} (declare them in a kvq_layer)")
  endif()
endfunction()
