#pragma once

#include <string>
#include <string_view>

namespace engine {

// Converts between UTF-8, which the game speaks, and the encodings of files from elsewhere, such
// as "GB2312". Both throw std::runtime_error for an encoding that the system doesn't know, or text
// that the other encoding cannot hold.
class TextEncoding {
 public:
  static std::string FromUtf8(std::string_view text, std::string_view encoding);
  static std::string ToUtf8(std::string_view bytes, std::string_view encoding);
};

}  // namespace engine
