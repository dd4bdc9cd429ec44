# libFuzzer targets for the readers of files that may be damaged. Each holds only its reader's code.

option(MARKSFIELD_FUZZ "Build the fuzzers in tests/fuzz" OFF)
if(NOT MARKSFIELD_FUZZ)
  return()
endif()

set(fuzz_flags -fsanitize=address,undefined -fno-sanitize-recover=all)
add_library(fuzzed_readers STATIC
            src/engine/assets/data_node.cpp src/engine/assets/scalar_codec.cpp
            src/engine/core/format.cpp src/engine/core/log.cpp src/engine/core/strings.cpp
            src/engine/core/type_name.cpp
            src/engine/system/crypto.cpp src/engine/system/files.cpp src/engine/system/json.cpp
            src/game/data/install/unzip_class.cpp src/game/data/local/crypto.cpp
            src/game/data/tables/table_file.cpp src/game/data/tables/table_schema.cpp)
target_compile_options(fuzzed_readers PUBLIC ${fuzz_flags} -fsanitize=fuzzer-no-link)
target_link_libraries(fuzzed_readers PUBLIC data_libraries)

foreach(reader tables envelope archive)
  add_executable(fuzz_${reader} tests/fuzz/${reader}.cpp)
  target_link_options(fuzz_${reader} PRIVATE ${fuzz_flags} -fsanitize=fuzzer)
  target_link_libraries(fuzz_${reader} PRIVATE fuzzed_readers)
endforeach()
