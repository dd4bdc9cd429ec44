#pragma once

#include <filesystem>

namespace Orv::Data {

// Lays the configuration files of an A/B variant, ReadWritePath/v<N>, over the ones in use.
class ABVersion {
 public:
  static std::filesystem::path defaultCfgPath();
  static bool needOverwrite(int ver);
  // The variant's folder, or the default one where there is none.
  static std::filesystem::path abVerCfgPath(int ver);

  // False, with a logged error, if a file could not be copied.
  bool overWriteCfg() const;

  // 0 for no variant.
  int kindOfVersion = 0;

 private:
  static std::filesystem::path verCfgPath(int ver);
};

}  // namespace Orv::Data
