#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"

// Texts are UTF-8. Nothing here depends on the locale, and letter case means ASCII letters alone.
namespace engine {

// Keeps empty pieces, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// Splits at each of the given characters.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);

// Joins whatever Format can print.
template <class List>
std::string Join(const List& items, std::string_view separator) {
  std::string joined;
  std::string_view gap;
  for (const auto& item : items) {
    joined += gap;
    joined += FormatArgument(item).Text({});
    gap = separator;
  }
  return joined;
}

inline constexpr std::string_view kWhitespace = " \t\r\n\v\f";

std::string Trim(std::string_view text, std::string_view characters = kWhitespace);
std::string TrimStart(std::string_view text, std::string_view characters = kWhitespace);
std::string TrimEnd(std::string_view text, std::string_view characters = kWhitespace);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Widths count characters, not bytes.
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The whole text must be the value, but for white space around it. Out of range, infinite and NaN
// give none.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

// Each malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
void AppendUtf8(std::string& text, char32_t character);
// Reads the character at byte `offset`, which must lie inside the text, and moves `offset` past it.
char32_t NextUtf8(std::string_view text, size_t& offset);
int Utf8Length(std::string_view text);
// Counts characters, and stops at the end of the text.
std::string Utf8Substring(std::string_view text, int start, int count = INT32_MAX);

}  // namespace engine
