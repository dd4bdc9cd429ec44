#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace table_compiler {

// Writes a zip archive of files given by name. The same files always give the same bytes. Throws
// std::runtime_error.
void WriteArchive(const std::filesystem::path& path,
                  const std::map<std::string, std::string>& files);

}  // namespace table_compiler
