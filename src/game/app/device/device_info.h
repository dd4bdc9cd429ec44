#pragma once

#include <filesystem>
#include <string_view>

// The folders that the game reads and writes.
namespace DeviceInfo {

// Saves, the unpacked tables and bundles.
std::filesystem::path PersistRootPath();
std::filesystem::path PersisitFullPath(std::string_view name);
// What is packaged with the application.
std::filesystem::path StreamingPath();

}  // namespace DeviceInfo
