#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The random bytes that tie encrypted files to this installation.
class salt {
 public:
  static constexpr std::string_view SALT_NAME = "salt.bin";
  static constexpr size_t SALT_LENGTH = 14;

  explicit salt(const std::filesystem::path& folder) : saltPath(folder / SALT_NAME) {}

  // Reads the file, or creates it. A file of another length is damaged, and is set aside.
  std::string getSalt() const;

 private:
  std::string generateSalt() const;

  std::filesystem::path saltPath;
};
