# Compiles content/tables into packaged/, and the same with the tests' rows into packaged-test/.
#
# A rules file that comes earlier by name may generate further rows: it appends its folder to
# `generated_table_folders` and its output files to `generated_table_files`.

marksfield_glob(table_compiler_sources src/tools/table_compiler)
list(FILTER table_compiler_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(table_sources OBJECT ${table_compiler_sources})
target_compile_options(table_sources PRIVATE ${use_precompiled})
target_link_libraries(game_tests PRIVATE table_sources)

# The little that the compiler needs of the game, so that it is not linked again with every edit.
set(table_format_sources
    src/engine/assets/data_node.cpp src/engine/assets/scalar_codec.cpp src/engine/core/format.cpp
    src/engine/core/strings.cpp src/engine/core/type_name.cpp src/engine/system/crypto.cpp
    src/game/data/tables/table_file.cpp src/game/data/tables/table_schema.cpp)
add_executable(table_compiler src/tools/table_compiler/main.cpp ${table_format_sources})
target_compile_options(table_compiler PRIVATE ${use_precompiled})
target_link_libraries(table_compiler PRIVATE table_sources data_libraries)

function(marksfield_package_tables target output)
  set(folders ${PROJECT_SOURCE_DIR}/content/tables ${ARGN})
  list(TRANSFORM folders APPEND /*.csv OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(INSERT folders 1 ${generated_table_folders} "")
  # With the list itself among the inputs, a removed file counts as a change.
  set(listing ${PROJECT_BINARY_DIR}/CMakeFiles/${target}.txt)
  file(CONFIGURE OUTPUT ${listing} CONTENT "${sources}")

  set(output ${PROJECT_BINARY_DIR}/${output})
  add_custom_command(OUTPUT ${output}/ReadWritePath.zip ${output}/version.txt
                     COMMAND table_compiler ${PROJECT_VERSION} ${output} ${folders}
                     DEPENDS table_compiler ${listing} ${sources} ${generated_table_files}
                     VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output}/ReadWritePath.zip)
endfunction()

marksfield_package_tables(tables packaged)
marksfield_package_tables(test_tables packaged-test ${PROJECT_SOURCE_DIR}/tests/content/tables)

add_dependencies(marksfield tables)
foreach(target marksfield-dev content_check game_tests)
  add_dependencies(${target} tables test_tables)
endforeach()
