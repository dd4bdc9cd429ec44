# How sources become targets. Files are found by folder, so adding one edits no list.

include_directories(${PROJECT_SOURCE_DIR}/src)
include_directories(SYSTEM ${PROJECT_BINARY_DIR}/generated)

function(marksfield_glob result)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# Every src/**/name.proto gives "**/name.pb.h".
file(GLOB_RECURSE schemas CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src src/*.proto)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/generated)
foreach(schema ${schemas})
  string(REGEX REPLACE "\\.proto$" ".pb" stem ${PROJECT_BINARY_DIR}/generated/${schema})
  add_custom_command(OUTPUT ${stem}.cc ${stem}.h DEPENDS src/${schema}
                     COMMAND ${PROTOC} -I ${PROJECT_SOURCE_DIR}/src
                             --cpp_out=${PROJECT_BINARY_DIR}/generated ${schema})
  set_source_files_properties(${stem}.cc PROPERTIES COMPILE_OPTIONS -w)
  list(APPEND schema_sources ${stem}.cc)
endforeach()
add_custom_target(schemas DEPENDS ${schema_sources})

function(marksfield_add_schemas target)
  target_sources(${target} PRIVATE ${schema_sources})
endfunction()

function(marksfield_objects name)
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.h ${ARGN})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_compile_options(${name} PRIVATE ${use_precompiled})
  if(NOT name STREQUAL engine)
    add_dependencies(${name} schemas)
  endif()
endfunction()

# marksfield_executable(name [TEST] SOURCES files... LAYERS object-libraries...)
function(marksfield_executable name)
  cmake_parse_arguments(arg "TEST" "" "SOURCES;LAYERS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LAYERS} platform_libraries data_libraries)
  if(arg_TEST)
    target_compile_options(${name} PRIVATE ${use_precompiled_for_tests})
    target_link_libraries(${name} PRIVATE PkgConfig::testing)
  else()
    target_compile_options(${name} PRIVATE ${use_precompiled})
  endif()
endfunction()
