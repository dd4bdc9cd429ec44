/*
 * Turns text, hue and packed bytes into colours or back. Parse sends text with a leading '#' to
 * the hex reader and looks other text up in a table of names; both give nothing for text they do
 * not know. Going out, packed and ToString share one rounding to bytes, so they agree on a colour.
 */
#include "engine/math/color.h"

#include <charconv>
#include <utility>

#include "engine/core/strings.h"

namespace engine {

namespace {

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", Color::White()},        {"black", Color::Black()},
    {"clear", Color::Clear()},        {"gray", Color::Gray()},
    {"grey", Color::Gray()},          {"red", Color::Red()},
    {"green", Color::Green()},        {"blue", Color::Blue()},
    {"yellow", Color::Yellow()},      {"cyan", Color::Cyan()},
    {"magenta", Color::Magenta()},    {"orange", Color::Hex(0xFFA500)},
    {"purple", Color::Hex(0x800080)}, {"brown", Color::Hex(0xA52A2A)},
};

// Clamps first, so that a channel of 1.7 gives 255 and cannot spill into its neighbour's bits in
// packed().
uint32_t ToByte(float channel) {
  return static_cast<uint32_t>(math::RoundToInt(math::Clamp01(channel) * 255.0f));
}

std::optional<Color> ParseHex(std::string_view digits) {
  const size_t count = digits.size();
  if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
  const size_t perChannel = count <= 4 ? 1 : 2;
  // A single digit is divided by 15, not 255, so "F" is full strength and "8" equals "88": 8 / 15
  // = 136 / 255.
  const float largest = perChannel == 1 ? 15.0f : 255.0f;

  // Three or six digits never reach the fourth channel, which leaves alpha at 1.
  Vec4 channels = Vec4::One();
  for (int channel = 0; !digits.empty(); ++channel, digits.remove_prefix(perChannel)) {
    unsigned value = 0;
    const char* end = digits.data() + perChannel;
    // Stopping early means a character that is no hex digit, as in "1G".
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    channels[channel] = static_cast<float>(value) / largest;
  }
  return Color(channels);
}

}  // namespace

Color Color::Hsv(float hue, float saturation, float value) {
  const auto channel = [&](float hueOffset) {
    // Hue wraps round, and each channel is a ramp shifted by a third. At hue 0 red gets |0 - 3| -
    // 1 = 2, clamped to 1, and green |4 - 3| - 1 = 0.
    const float pure = math::Abs(math::Repeat(hue + hueOffset, 1.0f) * 6.0f - 3.0f) - 1.0f;
    return value * math::Lerp(1.0f, math::Clamp01(pure), saturation);
  };
  return {channel(0.0f), channel(2.0f / 3.0f), channel(1.0f / 3.0f)};
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  for (const auto& [name, color] : kNamedColors) {
    if (EqualsIgnoreCase(name, text)) return color;
  }
  return std::nullopt;
}

uint32_t Color::packed() const {
  return ToByte(r) | ToByte(g) << 8 | ToByte(b) << 16 | ToByte(a) << 24;
}

std::string ToString(Color color) {
  return Format("#{0:X2}{1:X2}{2:X2}{3:X2}", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                ToByte(color.a));
}

}  // namespace engine
