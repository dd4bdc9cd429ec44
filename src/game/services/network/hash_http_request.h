#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Orv::Network {

// The token by which a server notices a damaged request: twelve random hexadecimal digits, then
// four that check them together with the request. It is a checksum, not a signature.
class HashHttpRequest {
 public:
  // Action, version, data, request number and platform id.
  using Texts = std::array<std::string, 5>;

  static std::string Token(const Texts& texts);
  static bool Matches(std::string_view token, const Texts& texts);
};

}  // namespace Orv::Network
