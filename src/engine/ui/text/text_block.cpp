/*
 * Fits a shaped text into a rectangle and paints it glyph by glyph through a Brush. Each public
 * call makes sure the text is shaped, then sets it at one size or has BestFit search for one; the
 * shaping is remembered between calls, while the lines are broken anew. Shaped lengths are in ems
 * and become units when multiplied by the size. Shadow, outline and letters are painted in that
 * order, so the letters end up on top.
 */
#include "engine/ui/text/text_block.h"

#include <cmath>
#include <limits>

#include "engine/ui/brush.h"

namespace engine {
namespace {

// Lines are centred on their capitals, which look alike in every font.
constexpr float kCapitalHeight = 0.7f;
constexpr float kShrinkStep = 0.95f;
// Larger letters are rasterised at this size and stretched.
constexpr int kLargestGlyphPixels = 256;

}  // namespace

void TextBlock::Shape(const std::string& text, const TextStyle& style) {
  // Only these three affect the shaping; alignment, wrapping or colours can change without it.
  if (shapedFrom_ == std::tie(text, style.font, style.size)) return;
  shapedFrom_ = {text, style.font, style.size};
  shaped_ = ShapedText(text, style.font, style.size);
}

TextBlock::Fit TextBlock::SetAt(float size, const TextStyle& style, float width) const {
  constexpr float kRoundingSlack = 0.01f;
  const bool wraps = style.wrap && width > 0;
  // Break wants ems: 280 units at size 28 are 10. The slack keeps a text from wrapping through
  // rounding when it is given exactly its measured width.
  Fit fit{size,
          shaped_.Break(wraps ? width / size + kRoundingSlack : std::numeric_limits<float>::max())};
  for (const ShapedText::Line& line : fit.lines) {
    fit.extent.x = std::max(fit.extent.x, line.width * size);
    fit.extent.y += line.height * size * style.lineSpacing;
    fit.cutsWords |= line.cut;
  }
  return fit;
}

TextBlock::Fit TextBlock::BestFit(const TextStyle& style, Vec2 room) const {
  for (float size = style.size;; size *= kShrinkStep) {
    Fit fit = SetAt(size, style, room.x);
    const bool tooWide = room.x > 0 && (fit.cutsWords || fit.extent.x > room.x + 1);
    // A single line is never too high, so it shrinks for its width alone.
    const bool tooHigh = fit.lines.size() > 1 && room.y > 0 && fit.extent.y > room.y + 1;
    // Stops before a step would pass the minimum: from 28 with a minimum of 14, the last size
    // tried is about 14.37. The floor of 1 ends the loop when minSize is 0.
    const bool smallest = size * kShrinkStep < std::max(style.minSize, 1.0f);
    if (!style.shrink || smallest || (!tooWide && !tooHigh)) return fit;
  }
}

Vec2 TextBlock::Measure(const std::string& text, const TextStyle& style, float width) {
  Shape(text, style);
  return style.size > 0 ? SetAt(style.size, style, width).extent : Vec2();
}

float TextBlock::FittedSize(const std::string& text, const TextStyle& style, Vec2 room) {
  if (text.empty() || style.size <= 0) return 0;
  Shape(text, style);
  return BestFit(style, room).size;
}

Rect TextBlock::LettersArea(const std::string& text, const TextStyle& style, const Rect& area) {
  if (text.empty() || style.size <= 0) return {area.center(), Vec2()};
  Shape(text, style);
  const Vec2 extent = BestFit(style, area.size()).extent;
  return {area.min() + (area.size() - extent) * FractionOf(style.align), extent};
}

void TextBlock::Paint(Brush& brush, const std::string& text, const TextStyle& style,
                      const Rect& area, Color color) {
  if (text.empty() || style.size <= 0) return;
  Shape(text, style);
  const Fit fit = BestFit(style, area.size());
  const Color edge = style.outlineColor.WithAlpha(style.outlineColor.a * color.a);
  const Rect lowered(area.min() - Vec2(0, style.shadow), area.size());
  // The shadow is a lowered copy of the outlined shape, so it is as thick as the outline.
  if (style.shadow != 0) PaintPass(brush, fit, style, lowered, edge, true);
  if (style.outline > 0) PaintPass(brush, fit, style, area, edge, true);
  PaintPass(brush, fit, style, area, color, false);
}

void TextBlock::PaintPass(Brush& brush, const Fit& fit, const TextStyle& style, Rect area,
                          Color color, bool isOutline) const {
  const float density = brush.pixelsPerUnit();
  const auto snap = [density](float value) { return std::round(value * density) / density; };
  const Vec2 alignment = FractionOf(style.align);
  float top = area.y + (area.height - fit.extent.y) * alignment.y + fit.extent.y;

  for (const ShapedText::Line& line : fit.lines) {
    const float lineSize = line.height * fit.size;
    // The baseline lies where the capitals have equal space above and below. With a spacing of 1.2
    // it is 0.95 of the line's size under the top, which leaves 0.25 on either side of capitals
    // 0.7 high.
    Vec2 pen(area.x + (area.width - line.width * fit.size) * alignment.x,
             top - lineSize * (style.lineSpacing + kCapitalHeight) / 2);
    top -= lineSize * style.lineSpacing;

    for (const ShapedText::Glyph& glyph : shaped_.InVisualOrder(line)) {
      const Vec2 origin = pen + glyph.offset * fit.size;
      pen.x += glyph.advance * fit.size;
      if (glyph.blank) continue;
      const float size = fit.size * glyph.scale;
      const int pixels = std::clamp(math::RoundToInt(size * density), 1, kLargestGlyphPixels);
      const float unitsPerPixel = size / pixels;
      // The outline keeps its proportion to the letters: 2 at size 28 becomes 3 when they are 42
      // pixels high. Taking off 0.2 keeps a tiny excess, such as 3.1, from costing a whole pixel
      // more.
      const int outline =
          isOutline ? math::CeilToInt(style.outline * pixels / style.size - 0.2f) : 0;
      const Font::Picture picture = glyph.font->Rasterise(glyph.index, pixels, outline);
      if (!picture.texture) continue;
      brush.Use(picture.texture);
      brush.Quad(
          {Vec2(snap(origin.x), snap(origin.y)) + picture.box.min() * unitsPerPixel,
           picture.box.size() * unitsPerPixel},
          picture.uv,
          glyph.color && !isOutline ? glyph.color->WithAlpha(glyph.color->a * color.a) : color);
    }
  }
}

}  // namespace engine
