# The installed libraries. packages.txt lists their Debian packages.

find_package(PkgConfig REQUIRED)
find_program(PROTOC protoc REQUIRED)

# Window, drawing, text, physics, navigation and sound: for the engine and the desktop only.
pkg_check_modules(platform REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image glesv2 egl stb freetype2 harfbuzz fribidi bullet openal)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(platform_libraries INTERFACE PkgConfig::platform Recast Detour DetourCrowd)

pkg_check_modules(data REQUIRED IMPORTED_TARGET protobuf zlib libzip yaml-cpp openssl libcurl fmt)
add_library(data_libraries INTERFACE)
target_link_libraries(data_libraries INTERFACE PkgConfig::data csv)

pkg_check_modules(testing REQUIRED IMPORTED_TARGET gmock gtest cpp-httplib)
