#pragma once

#include <filesystem>
#include <optional>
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
  // The copy that is written with the salt, if it differs from `bytes`: one of the two is damaged.
  std::optional<std::string> getCopy(const std::string& bytes) const;
  // Whether getSalt drew new bytes, as nothing that was there could be used.
  bool drawn() const { return isDrawn; }

 private:
  std::string generateSalt() const;

  std::filesystem::path saltPath;
  mutable bool isDrawn = false;
};
