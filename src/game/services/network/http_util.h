#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orv::Network {

// Encodes and parses the query part of an address.
class HttpUtil {
 public:
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  struct ParsedUrl {
    std::string base;
    Pairs pairs;
  };

  // Characters outside ASCII become "%uXXXX", one for each of their UTF-16 units.
  static std::string UrlEncodeUnicode(std::string_view text);
  // The form with two-digit escapes only. Throws for a character above 255.
  static std::string UrlEncode(std::string_view text);

  // Values are not decoded, and pairs without a value are left out.
  static ParsedUrl ParseUrl(std::string_view url);
  static Pairs ParseParameter(std::string_view query);
};

// A 16-bit value that can also be read byte by byte.
struct UInt16Converter {
  constexpr UInt16Converter(uint16_t value) : value(value) {}
  constexpr operator uint16_t() const { return value; }
  constexpr uint8_t low() const { return static_cast<uint8_t>(value); }
  constexpr uint8_t high() const { return static_cast<uint8_t>(value >> 8); }

  uint16_t value;
};

}  // namespace Orv::Network
