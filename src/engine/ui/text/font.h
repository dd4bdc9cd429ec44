#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"

struct hb_font_t;
struct FT_FaceRec_;

namespace engine {

enum class FontStyle { Body, Bold, Heading };

// One font file, opened when first needed and kept for the run. Lengths are in ems.
class Font {
 public:
  struct Shaped {
    uint32_t glyph;
    size_t character;  // The index of its first character.
    Vec2 offset;
    float advance;
  };

  // A glyph's picture; `box` is in pixels from the pen.
  struct Picture {
    Asset<Texture> texture;
    Rect uv;
    Rect box;
  };

  // The first of the style's fonts that has the character; null when none has.
  static Font* For(char32_t character, FontStyle style);

  // Its strokes are widened by `embolden` ems, for a typeface that comes in one weight only.
  Font(std::string path, float embolden) : path_(std::move(path)), embolden_(embolden) {}

  bool Has(char32_t character);
  // Shapes `count` characters from `start`, and answers the glyphs in reading order.
  std::vector<Shaped> Shape(std::u32string_view text, size_t start, size_t count, bool rightToLeft);
  // With an outline, the glyph is thickened by that many pixels.
  Picture Rasterise(uint32_t glyph, int pixelSize, int outline);

 private:
  hb_font_t* shaper();

  std::string path_;
  float embolden_;
  hb_font_t* shaper_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
};

}  // namespace engine
