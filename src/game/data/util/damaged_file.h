#pragma once

#include <filesystem>
#include <string_view>

// Logs why a saved file cannot be used and renames it, so that a fresh one does not destroy what
// might still be rescued. False if it could not be moved.
bool SetDamagedFileAside(const std::filesystem::path& path, std::string_view reason);
