/*
 * Encodes text for a query and splits queries into pairs of name and value. Both encoders walk
 * over UTF-16 units and share EncodeByte for the low range, but differ above ASCII: "é" becomes
 * "%u00e9" in UrlEncodeUnicode and "%e9" in UrlEncode.
 */
#include "game/services/network/http_util.h"

#include <stdexcept>

#include "engine/prelude.h"

namespace Orv::Network {
namespace {

constexpr std::string_view kUnencodedMarks = "!'()*-._";
constexpr char32_t kLastAscii = 0x7F;
constexpr char32_t kLastByte = 0xFF;

bool IsLetterOrDigit(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::u16string Utf16Units(std::string_view text) {
  constexpr char32_t kFirstPaired = 0x10000;
  std::u16string units;
  for (const char32_t c : DecodeUtf8(text)) {
    if (c < kFirstPaired) {
      units += static_cast<char16_t>(c);
    } else {
      // U+1F600 becomes 0xD83D and 0xDE00. The second half needs no subtraction, because the
      // lowest ten bits of 0x10000 are zero.
      units += static_cast<char16_t>(0xD800 + ((c - kFirstPaired) >> 10));
      units += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
  }
  return units;
}

std::string Hex(char16_t unit, std::string_view format) {
  return ToLower(ToString(int{unit}, format));
}

// Takes units up to 0xFF only, which both callers ensure; the cast would cut a larger one.
std::string EncodeByte(char16_t unit) {
  const char c = static_cast<char>(unit);
  if (IsLetterOrDigit(unit) || kUnencodedMarks.find(c) != std::string_view::npos) return {c};
  return c == ' ' ? "+" : "%" + Hex(unit, "X2");
}

}  // namespace

std::string HttpUtil::UrlEncodeUnicode(std::string_view text) {
  std::string encoded;
  for (const char16_t unit : Utf16Units(text)) {
    encoded += unit > kLastAscii ? "%u" + Hex(unit, "X4") : EncodeByte(unit);
  }
  return encoded;
}

std::string HttpUtil::UrlEncode(std::string_view text) {
  std::string encoded;
  for (const char16_t unit : Utf16Units(text)) {
    if (unit > kLastByte) throw std::invalid_argument("c must be less than 256");
    encoded += EncodeByte(unit);
  }
  return encoded;
}

HttpUtil::ParsedUrl HttpUtil::ParseUrl(std::string_view url) {
  const size_t mark = url.find('?');
  if (mark == std::string_view::npos) return {std::string(url), {}};
  return {std::string(url.substr(0, mark)), ParseParameter(url.substr(mark + 1))};
}

HttpUtil::Pairs HttpUtil::ParseParameter(std::string_view query) {
  Pairs pairs;
  for (const std::string& piece : Split(query, '&')) {
    // The name is the first run of word characters that ends in "=".
    size_t nameStart = 0;
    // Stopping before the last character leaves out a piece such as "a=", which has no value.
    for (size_t i = 0; i + 1 < piece.size(); ++i) {
      if (piece[i] == '=' && i > nameStart) {
        pairs.emplace_back(piece.substr(nameStart, i - nameStart), piece.substr(i + 1));
        break;
      }
      // Any other character restarts the name behind it, so "a-b=c" gives the name "b" and the
      // value "c".
      if (!IsLetterOrDigit(piece[i]) && piece[i] != '_') nameStart = i + 1;
    }
  }
  return pairs;
}

}  // namespace Orv::Network
