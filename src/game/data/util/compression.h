#pragma once

#include <string>
#include <string_view>

enum class CompressionLevel { None, Optimal };

class Compression {
 public:
  // The bytes as one gzip member, or unchanged for CompressionLevel::None.
  static std::string CompressData(std::string_view data, CompressionLevel level);
};
