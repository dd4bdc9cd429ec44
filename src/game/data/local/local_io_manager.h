#pragma once

#include <concepts>
#include <filesystem>
#include <optional>

#include "game/data/local/data_object.h"
#include "game/data/local/shared_prefs.h"

namespace Orv::Data {

// The store of data objects: it knows the folder that each belongs in.
class LocalIOManager {
 public:
  // The shared store. Only the first call's folder counts.
  static LocalIOManager& getInstance(const std::filesystem::path& basePath);

  explicit LocalIOManager(const std::filesystem::path& basePath);

  void SetAccountPath(std::filesystem::path folder) { baseAccountPath = std::move(folder); }

  // Throws for an account's object while no account folder is set.
  std::filesystem::path generatePath(const DataObject& object) const;

  bool WriteToLocalFileSystem(const DataObject& object, bool crypto) const;

  // None, with a logged error, when the file is missing or damaged.
  template <std::derived_from<DataObject> T>
  std::optional<T> ReadFromLocalFileSystem(bool decrypto) const {
    T object;
    if (!prefs.loadValue(generatePath(object), object, decrypto)) return std::nullopt;
    return object;
  }

 private:
  std::filesystem::path baseAccountPath;
  std::filesystem::path baseNonAccountPath;
  SharedPrefs prefs;
};

}  // namespace Orv::Data
