#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/text/shaped_text.h"

namespace engine {

class Brush;

// How a text is set.
struct TextStyle {
  FontStyle font = FontStyle::Bold;
  float size = 28;
  Alignment align = Alignment::Center;
  bool wrap = true;
  // Gets smaller, down to minSize, until it fits its rectangle.
  bool shrink = true;
  float minSize = 14;
  float lineSpacing = 1.2f;
  // The outline's width, and how far a copy of it drops below the letters.
  float outline = 0;
  float shadow = 0;
  Color outlineColor = Color::Hex(0x152619);
};

// A text fitted into a rectangle. It shapes and breaks again only when something has changed.
class TextBlock {
 public:
  // In a rectangle that is `width` wide; 0 for any width.
  Vec2 Measure(const std::string& text, const TextStyle& style, float width);
  // The size that the letters take to fit a rectangle of that size.
  float FittedSize(const std::string& text, const TextStyle& style, Vec2 room);
  // Where the letters stand once they are fitted to that rectangle: as wide as the widest line and
  // as high as the lines, placed as the style aligns them. A text too long at its smallest size
  // reaches beyond the rectangle.
  Rect LettersArea(const std::string& text, const TextStyle& style, const Rect& area);
  void Paint(Brush& brush, const std::string& text, const TextStyle& style, const Rect& area,
             Color color);

 private:
  struct Fit {
    float size = 0;
    std::vector<ShapedText::Line> lines;
    Vec2 extent;
    bool cutsWords = false;
  };

  void Shape(const std::string& text, const TextStyle& style);
  Fit SetAt(float size, const TextStyle& style, float width) const;
  Fit BestFit(const TextStyle& style, Vec2 room) const;
  void PaintPass(Brush& brush, const Fit& fit, const TextStyle& style, Rect area, Color color,
                 bool isOutline) const;

  std::tuple<std::string, FontStyle, float> shapedFrom_;
  ShapedText shaped_;
};

}  // namespace engine
