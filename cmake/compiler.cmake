# The compiler, its flags, the compiler cache and the precompiled headers.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Marksfield needs clang 19 or later (g++ 12 miscompiles its coroutines). "
                      "Use ./run, or: cmake --preset default")
endif()

set(MARKSFIELD_SANITIZERS "" CACHE STRING "A value for -fsanitize, or empty")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Without fused multiply-adds a seeded run gives the same numbers on every processor.
set(code_flags -std=c++20 -O1 -g1 -fPIE -pthread -ffp-contract=off -fno-math-errno
               -D_GLIBCXX_ASSERTIONS)
if(MARKSFIELD_SANITIZERS)
  list(APPEND code_flags -fsanitize=${MARKSFIELD_SANITIZERS} -fno-sanitize-recover=all
                         -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${MARKSFIELD_SANITIZERS})
endif()
add_compile_options(${code_flags} -Wall -Wextra -Werror -Wno-unused-parameter
                    -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
# This standard library trips over its own deprecations inside std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
# Each segment on pages of its own: otherwise the linker may start the read-only part after
# relocation on a page that nothing is loaded on, and the loader then refuses the program.
add_link_options(-fuse-ld=mold -pthread -Wl,--as-needed -Wl,-z,separate-loadable-segments)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Precompiles third-party headers into the user's cache folder, under a name made from all that
# goes into them. With one path for every checkout, the compiler cache can share their objects.
function(marksfield_precompile result header)
  if(DEFINED ENV{XDG_CACHE_HOME})
    set(cache $ENV{XDG_CACHE_HOME})
  elseif(DEFINED ENV{HOME})
    set(cache $ENV{HOME}/.cache)
  else()
    set(cache ${PROJECT_BINARY_DIR})
  endif()
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${code_flags} -x c++ -E -P -dD -
                  INPUT_FILE ${header} OUTPUT_VARIABLE expanded COMMAND_ERROR_IS_FATAL ANY)
  string(SHA1 key "${CMAKE_CXX_COMPILER_VERSION} ${code_flags} ${expanded}")
  set(copy ${cache}/marksfield-build/${key}/precompiled.h)
  file(LOCK ${copy}.lock GUARD FUNCTION)
  if(NOT EXISTS ${copy}.pch)
    file(COPY_FILE ${header} ${copy})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${code_flags} -x c++-header ${copy} -o ${copy}.pch
                            -Xclang -fno-pch-timestamp -fpch-instantiate-templates
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  set(${result} "SHELL:-Xclang -include-pch -Xclang \"${copy}.pch\"" PARENT_SCOPE)
endfunction()

marksfield_precompile(use_precompiled ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
marksfield_precompile(use_precompiled_for_tests ${PROJECT_SOURCE_DIR}/cmake/precompiled_tests.h)
