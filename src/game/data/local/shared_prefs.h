#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "game/data/local/data_object.h"

namespace Orv::Data {

// Writes and reads the files of data objects, plain or encrypted for this device, through the save
// queue. A failure is logged and answered with false. Safe from any thread.
class SharedPrefs {
 public:
  // Reads the device's salt from the folder, or creates it there.
  explicit SharedPrefs(const std::filesystem::path& deviceFolder);

  // False if the object cannot be made into a file; the queue reports a failed write.
  bool saveValue(const std::filesystem::path& path, const DataObject& object, bool encrypt) const;
  // A file that is there but cannot be used is renamed, so that no later save destroys it.
  bool loadValue(const std::filesystem::path& path, DataObject& object, bool decrypt) const;

 private:
  // The salt, shared by every copy of the store. Its copy, when the two differ, takes its place
  // if the salt opens nothing that the copy opens.
  struct Salt {
    std::filesystem::path file;
    std::mutex lock;
    std::string bytes;
    std::optional<std::string> copy;
    // Drawn in this run and not used yet: what an older one encrypted cannot be opened.
    bool drawn = false;
  };

  std::string Decrypt(std::string_view text, const std::filesystem::path& path) const;
  std::string Encrypt(std::string_view text) const;
  // Whether the salt or its copy opens the file as it is kept.
  bool Opens(std::string_view bytes) const;
  // Why an encrypted file that fails to open does so, when the salt rather than the file is to
  // blame; nothing when the file may be damaged itself.
  std::optional<std::string> SaltsFault(std::string_view bytes,
                                        const std::filesystem::path& path) const;

  std::shared_ptr<Salt> _salt;
};

}  // namespace Orv::Data
