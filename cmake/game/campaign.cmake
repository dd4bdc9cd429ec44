# Expands content/campaign into the rows of the level tables, which tables.cmake then compiles.

marksfield_glob(campaign_sources src/tools/campaign)
add_executable(campaign_compiler ${campaign_sources}
               src/engine/assets/data_node.cpp src/engine/assets/scalar_codec.cpp src/engine/core/format.cpp
               src/engine/core/strings.cpp src/engine/core/type_name.cpp
               src/engine/math/quat.cpp src/engine/math/scalar.cpp src/engine/math/vec.cpp
               src/game/data/tables/table.cpp src/game/data/tables/table_schema.cpp)
target_compile_options(campaign_compiler PRIVATE ${use_precompiled})
target_link_libraries(campaign_compiler PRIVATE table_sources data_libraries)

set(campaign_folder ${PROJECT_BINARY_DIR}/generated/campaign)
file(GLOB campaign_inputs CONFIGURE_DEPENDS content/campaign/*.yaml content/tables/Weapon*.csv)
add_custom_command(OUTPUT ${campaign_folder}/Level.csv
                   COMMAND campaign_compiler ${PROJECT_SOURCE_DIR}/content/campaign
                           ${PROJECT_SOURCE_DIR}/content/tables ${campaign_folder}
                   DEPENDS campaign_compiler ${campaign_inputs}
                   VERBATIM)

list(APPEND generated_table_folders ${campaign_folder})
list(APPEND generated_table_files ${campaign_folder}/Level.csv)
