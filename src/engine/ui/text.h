#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_block.h"

namespace engine {

// A label. Its style's members (font, size, align, wrap, shrink, minSize, lineSpacing, outline,
// shadow, outlineColor) are its own, in code and in templates.
class Text : public Graphic, public TextStyle {
 public:
  // Further fields: those of Graphic, and text, fitWidth, fitHeight.
  static void Describe(Type<Text>& type);

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  void SetNumber(long long number) { text_ = std::to_string(number); }

  // On one line, and when wrapped to the rectangle's width.
  float preferredWidth() { return block_.Measure(text_, *this, 0).x; }
  float preferredHeight() { return block_.Measure(text_, *this, object()->size().x).y; }
  // The size of the letters once they are fitted to the rectangle, in its own units.
  float fittedSize() { return block_.FittedSize(text_, *this, object()->rect().size()); }
  // Where those letters stand, in its own units.
  Rect lettersArea() { return block_.LettersArea(text_, *this, object()->rect()); }

  // Sizes the object as fitWidth and fitHeight ask. It happens by itself every frame.
  void FitObject();
  void Paint(Brush& brush) override {
    block_.Paint(brush, text_, *this, object()->rect(), color());
  }

  bool fitWidth = false;
  bool fitHeight = false;

 private:
  void OnCreate() override;

  std::string text_;
  TextBlock block_;
};

// For the Describe table of a component that derives from TextStyle.
template <class T>
void DescribeTextStyle(Type<T>& type) {
  type.Field("font", &TextStyle::font)
      .Field("size", &TextStyle::size)
      .Field("align", &TextStyle::align)
      .Field("wrap", &TextStyle::wrap)
      .Field("shrink", &TextStyle::shrink)
      .Field("minSize", &TextStyle::minSize)
      .Field("lineSpacing", &TextStyle::lineSpacing)
      .Field("outline", &TextStyle::outline)
      .Field("shadow", &TextStyle::shadow)
      .Field("outlineColor", &TextStyle::outlineColor);
}

}  // namespace engine
