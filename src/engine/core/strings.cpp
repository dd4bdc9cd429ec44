/*
 * Splits, trims, compares, pads and parses text, and converts between UTF-8 and code points. The
 * split functions share SplitWith and the number parsers share ParseNumber, which answers bad
 * input with an empty optional. All decoding goes through NextUtf8, which turns malformed bytes
 * into replacement characters and does not fail. Padding, lengths and substrings therefore count
 * code points, not bytes.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr char32_t kReplacementCharacter = 0xFFFD;
// The first character that needs one, two or three continuation bytes.
constexpr char32_t kFirstWithContinuations[] = {0, 0x80, 0x800, 0x10000};

// Changes ASCII letters only, whatever the locale, so the bytes of longer UTF-8 characters pass
// through untouched.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Surrogates are refused as well as anything beyond the last code point, both when decoding and
// when encoding.
bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

// `find` gives the place of the next separator in what is left.
template <class Find>
std::vector<std::string> SplitWith(std::string_view text, size_t separatorSize, Find find) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 forever, so it ends the loop at once and the text comes
  // back whole. Empty pieces are kept: ",a," split at commas gives "", "a" and "".
  for (size_t at = 0; separatorSize > 0 && (at = find(text)) != kNone;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separatorSize);
  }
  pieces.emplace_back(text);
  return pieces;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  // from_chars takes no leading plus, so one is skipped here. In "+-5" it is left in place, which
  // makes the parse fail instead of giving -5.
  const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
  const char* last = trimmed.data() + trimmed.size();
  T value{};
  const auto [end, error] = std::from_chars(trimmed.data() + (plus ? 1 : 0), last, value);
  // Text left over, as in "12px", is refused, and so are the "inf" and "nan" that from_chars
  // accepts for floating types. A number too large for T comes back as an error.
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string Padding(std::string_view text, int width, char fill) {
  // Text as wide as `width` or wider gets no padding and is not cut.
  return std::string(width > 0 ? std::max(width - Utf8Length(text), 0) : 0, fill);
}

// Stops at the end of the text, so a count that is too large is harmless, and a negative one skips
// nothing.
size_t SkipCharacters(std::string_view text, size_t offset, int count) {
  for (; count > 0 && offset < text.size(); --count) NextUtf8(text, offset);
  return offset;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  return SplitWith(text, separator.size(),
                   [&](std::string_view rest) { return rest.find(separator); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators) {
  return SplitWith(text, 1, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string> pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::string Trim(std::string_view text, std::string_view characters) {
  // When every character is to be trimmed, the search gives npos, which wraps to 0 when one is
  // added and leaves an empty view.
  return TrimStart(text.substr(0, text.find_last_not_of(characters) + 1), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
  // The min turns npos into the text's size; substr would throw on npos itself.
  return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
  return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // Matches are taken from left to right and the inserted text is not searched again: replacing
  // "aa" by "b" in "aaa" gives "ba". An empty `from` leaves the text unchanged.
  return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, int width, char fill) {
  return Padding(text, width, fill).append(text);
}

std::string PadRight(std::string_view text, int width, char fill) {
  return std::string(text) + Padding(text, width, fill);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != kNone; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  // Case and surrounding blanks do not matter, but other words such as "yes" or "1" give no value.
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

// Needs `offset` inside the text and moves it on by at least one, so loops over it end. A
// malformed sequence uses up its lead byte only, and the next call starts at the byte after it: a
// three-byte lead with one continuation byte before the end gives two replacement characters.
char32_t NextUtf8(std::string_view text, size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  if (lead < 0x80) return lead;
  if (lead < 0xC0 || lead >= 0xF8) return kReplacementCharacter;

  const size_t continuations = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (offset + continuations > text.size()) return kReplacementCharacter;
  // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for one, two or three
  // continuations. The bytes E2 82 AC go through 0x2 and 0x82 to 0x20AC.
  char32_t code = lead & (0x3Fu >> continuations);
  for (const char byte : text.substr(offset, continuations)) {
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    code = code << 6 | (byte & 0x3F);
  }
  // Refuses a character written with more bytes than it needs: C0 80 would decode to 0, which is
  // below 0x80.
  if (code < kFirstWithContinuations[continuations] || !IsCharacter(code)) {
    return kReplacementCharacter;
  }
  offset += continuations;
  return code;
}

void AppendUtf8(std::string& text, char32_t character) {
  constexpr char32_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  if (!IsCharacter(character)) character = kReplacementCharacter;
  // Counts down to the longest form the character needs; the table's first entry is 0, so it stops
  // there at the latest. 0x20AC stops at 2 and is written as E2 82 AC.
  int continuations = 3;
  while (character < kFirstWithContinuations[continuations]) --continuations;
  text += static_cast<char>(kLeadBits[continuations] | character >> (6 * continuations));
  while (continuations-- > 0) {
    text += static_cast<char>(0x80 | (character >> (6 * continuations) & 0x3F));
  }
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (size_t offset = 0; offset < text.size();) characters += NextUtf8(text, offset);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) AppendUtf8(text, character);
  return text;
}

int Utf8Length(std::string_view text) {
  int length = 0;
  for (size_t offset = 0; offset < text.size(); ++length) NextUtf8(text, offset);
  return length;
}

std::string Utf8Substring(std::string_view text, int start, int count) {
  // Character counts become byte offsets here: in "añb", start 1 and count 1 cover bytes 1 and 2.
  // A start past the end gives an empty string.
  const size_t first = SkipCharacters(text, 0, start);
  return std::string(text.substr(first, SkipCharacters(text, first, count) - first));
}

}  // namespace engine
