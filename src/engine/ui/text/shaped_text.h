#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/text/font.h"

namespace engine {

// A text as glyphs in reading order, whatever size it is drawn at. It understands <b>, <i>,
// <color=#RRGGBB> and <size=N>.
class ShapedText {
 public:
  struct Glyph {
    Font* font;
    uint32_t index;
    // In ems of the text's own size.
    Vec2 offset;
    float advance;
    float scale;
    std::optional<Color> color;
    int bidiLevel;
    bool blank;
    bool mayStartLine;
    // A line that starts here starts a word, as far as the script shows.
    bool startsWord;
    bool endsParagraph;
  };

  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float height = 1;
    // A word was too long for it and had to be cut.
    bool cut = false;
  };

  ShapedText() = default;
  // `size` is what <size=N> is measured against.
  ShapedText(std::string_view markup, FontStyle style, float size);

  static std::string WithoutMarkup(std::string_view markup);

  std::vector<Line> Break(float maxWidth) const;
  // A line's glyphs from left to right.
  std::vector<Glyph> InVisualOrder(const Line& line) const;
  // Characters that no font has.
  int missingCharacters() const { return missing_; }

 private:
  float WidthOf(size_t begin, size_t end) const;
  void KeepLastLineCompany(std::vector<Line>& lines, float maxWidth) const;

  std::vector<Glyph> glyphs_;
  int missing_ = 0;
};

}  // namespace engine
