#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/services/sdk/invoker.h"

namespace desktop {

// What the local SDK keeps in the data folder instead of sending it anywhere: every call as a line
// of "sdk.jsonl", and the uploads under "uploads". Both are bounded. A write that fails is dropped.
class SdkJournal {
 public:
  // A full journal becomes "sdk.old.jsonl", in place of the one before.
  static constexpr uintmax_t kMaxBytes = 2 << 20;
  static constexpr size_t kMaxUploads = 32;

  explicit SdkJournal(std::filesystem::path folder);

  void Record(std::string_view method, const ketrova::Arguments& arguments);
  void StoreUpload(std::string_view name, std::string_view bytes);

 private:
  std::filesystem::path folder;
  uintmax_t size = 0;
};

}  // namespace desktop
