/*
 * Holds a colour as four floats and does its arithmetic through Vec4, so alpha is treated like the
 * other channels. Nothing here clamps a channel: sums and unclamped blends may leave the range
 * from 0 to 1, and it is the conversion to bytes that cuts them back. The factories and operators
 * are constexpr, which lets tables of colours be built at compile time.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vec.h"

namespace engine {

// An sRGB colour with straight alpha, each channel from 0 to 1. White unless told otherwise.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
  // Explicit, so that a plain vector does not turn into a colour unnoticed.
  constexpr explicit Color(Vec4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

  // Channels from 0 to 255.
  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return Color(Vec4(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
                      static_cast<float>(a)) /
                 255.0f);
  }
  // 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb) {
    // Bits above the lowest 24 are masked away, and alpha is 255. 0xFFA500 gives the bytes 255,
    // 165 and 0.
    return Bytes(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                 static_cast<int>(rgb & 0xFF));
  }
  // Hue, saturation and value, each from 0 to 1.
  static Color Hsv(float hue, float saturation, float value);
  // "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a plain name such as "red".
  static std::optional<Color> Parse(std::string_view text);

  static constexpr Color White() { return {1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0}; }
  // This is black without alpha, so a blend from here to White() passes through gray.
  // White().WithAlpha(0) fades without darkening.
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
  static constexpr Color Red() { return {1, 0, 0}; }
  static constexpr Color Green() { return {0, 1, 0}; }
  static constexpr Color Blue() { return {0, 0, 1}; }
  // Not the pure yellow of 0xFFFF00: it packs to the bytes 255, 235 and 4, and Parse("yellow")
  // returns it as well.
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f}; }
  static constexpr Color Cyan() { return {0, 1, 1}; }
  static constexpr Color Magenta() { return {1, 0, 1}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Vec3 rgb() const { return {r, g, b}; }
  constexpr Vec4 rgba() const { return {r, g, b, a}; }
  // The weights add up to 1, so a gray has its own level as luminance. Alpha plays no part.
  constexpr float luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  // One byte a channel, red in the lowest.
  uint32_t packed() const;
};

constexpr Color operator+(Color a, Color b) { return Color(a.rgba() + b.rgba()); }
constexpr Color operator-(Color a, Color b) { return Color(a.rgba() - b.rgba()); }
// Multiplies channel by channel, as a tint does: White() changes nothing, and alphas of 0.5 and
// 0.5 give 0.25.
constexpr Color operator*(Color a, Color b) { return Color(a.rgba() * b.rgba()); }
// Scales the alpha too.
constexpr Color operator*(Color color, float factor) { return Color(color.rgba() * factor); }
constexpr Color operator*(float factor, Color color) { return color * factor; }
constexpr Color& operator*=(Color& a, Color b) { return a = a * b; }
constexpr bool operator==(Color a, Color b) { return a.rgba() == b.rgba(); }

// Goes on past both ends: from Black() to White() at 1.5, red is 1.5.
constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
constexpr Color Lerp(Color from, Color to, float t) {
  return LerpUnclamped(from, to, math::Clamp01(t));
}

// "#RRGGBBAA"
std::string ToString(Color color);

}  // namespace engine
