/*
 * Picks a font for each character, turns runs of text into placed glyphs with HarfBuzz, and
 * rasterises single glyphs with FreeType onto shared textures. Font::For walks a style's chain,
 * read from the configuration on first use, and the glyph numbers that Shape returns are what
 * Rasterise takes. The two libraries open the font file separately, each when first needed. Fonts,
 * pages and finished pictures sit in one library object that is never destroyed, so the Font
 * pointers handed out stay valid.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>

#include "engine/assets/codec.h"
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

// HarfBuzz gives whole-number positions, so this scale sets their precision; dividing by it turns
// them into ems.
constexpr int kShapingUnitsPerEm = 4096;
constexpr int kSubpixels = 64;

// Packs glyph pictures into shelves on a few large textures.
class GlyphPages {
 public:
  using Key = std::tuple<const Font*, uint32_t, int, int>;

  // Answers an empty picture for a glyph without pixels, and for one over 1020 pixels on a side,
  // which with its gaps would not fit a page.
  Font::Picture Add(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0 || std::max(width, height) + 2 * kGap > kSide) return {};
    MakeRoom(width + 2 * kGap, height + 2 * kGap);

    // The rows are turned upside down on the way: row 0 of the bitmap lands at height - 1. They
    // are copied one at a time because the pitch may be larger than the width.
    std::vector<uint8_t> rows(static_cast<size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
      std::copy_n(glyph.bitmap.buffer + row * glyph.bitmap.pitch, width,
                  &rows[static_cast<size_t>(height - 1 - row) * width]);
    }
    page_->SetRegion(x_ + kGap, y_ + kGap, width, height, rows);
    // One pixel of the gap is shown on each side so that soft edges are not cut off. The box below
    // grows by the same pixel, or the glyph would be stretched.
    const Rect uv = Rect(x_ + kGap, y_ + kGap, width, height).Expanded(1);
    x_ += width + 2 * kGap;
    return {page_,
            {uv.min() / kSide, uv.size() / kSide},
            Rect(glyph.left, glyph.top - height, width, height).Expanded(1)};
  }

  std::map<Key, Font::Picture> pictures;

 private:
  static constexpr int kSide = 1024;
  static constexpr int kGap = 2;
  static constexpr int kMostPages = 6;

  // The shelf is checked before the page, since a new shelf may be what runs off the bottom. At x_
  // = 1000 a cell 30 wide would reach 1030, so it starts a new shelf at 0.
  void MakeRoom(int width, int height) {
    if (x_ + width > kSide) {
      x_ = 0;
      y_ += std::exchange(shelfHeight_, 0);
    }
    if (!page_ || y_ + height > kSide) {
      // Resizing the window asks for ever new sizes; the old ones are dropped now and then.
      if (++pagesMade_ % kMostPages == 0) pictures.clear();
      page_ = MakeAsset<Texture>(kSide, kSide, PixelFormat::Alpha);
      x_ = y_ = shelfHeight_ = 0;
    }
    shelfHeight_ = std::max(shelfHeight_, height);
  }

  Asset<Texture> page_;
  int x_ = 0;
  int y_ = 0;
  int shelfHeight_ = 0;
  int pagesMade_ = 0;
};

struct FontLibrary {
  FontLibrary() {
    FT_Init_FreeType(&rasteriser);
    Guarded(nullptr, [this] {
      const DataNode styles = Content::Yaml("", "fonts").value_or(DataNode());
      for (const auto& [style, chain] : styles.entries()) {
        for (const DataNode& entry : chain.items()) {
          const auto path = (entry.isMap() ? entry["path"] : entry).As<std::string>();
          const float embolden = entry.isMap() ? entry.Get("embolden", 0.0f) : 0;
          // A missing file still joins the chain: HarfBuzz opens it as an empty face without
          // glyphs, so For moves on to the next font.
          if (!std::filesystem::exists(path)) Log::Warning("The font {0} is not installed", path);
          chains[DataNode::Scalar(style).As<FontStyle>()].push_back(
              &fonts.try_emplace({path, embolden}, path, embolden).first->second);
        }
      }
    });
  }

  FT_Library rasteriser = nullptr;
  std::map<std::pair<std::string, float>, Font> fonts;
  std::map<FontStyle, std::vector<Font*>> chains;
  GlyphPages pages;
};

FontLibrary& Library() {
  static auto& library = *new FontLibrary;
  return library;
}

// The glyph stays centred where it was.
void Embolden(FT_Glyph glyph, float pixels) {
  if (glyph->format != FT_GLYPH_FORMAT_OUTLINE) return;
  FT_Outline* outline = &reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
  const auto strength = static_cast<FT_Pos>(pixels * kSubpixels);
  FT_Outline_Embolden(outline, strength);
  // Emboldening grows the outline to the right and upwards, so half of the growth is taken back: a
  // strength of 64 is one pixel, and the shift is half a pixel.
  FT_Outline_Translate(outline, -strength / 2, -strength / 2);
}

void Thicken(FT_Glyph& outline, int pixels) {
  FT_Stroker stroker = nullptr;
  FT_Stroker_New(Library().rasteriser, &stroker);
  FT_Stroker_Set(stroker, pixels * kSubpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                 0);
  // Keeps the outer border only, and frees the glyph passed in; the caller's pointer is replaced
  // by the new one.
  FT_Glyph_StrokeBorder(&outline, stroker, false, true);
  FT_Stroker_Done(stroker);
}

}  // namespace

Font* Font::For(char32_t character, FontStyle style) {
  for (Font* font : Library().chains[style]) {
    if (font->Has(character)) return font;
  }
  return nullptr;
}

hb_font_t* Font::shaper() {
  if (shaper_) return shaper_;
  hb_blob_t* file = hb_blob_create_from_file(path_.c_str());
  hb_face_t* face = hb_face_create(file, 0);
  shaper_ = hb_font_create(face);
  hb_font_set_scale(shaper_, kShapingUnitsPerEm, kShapingUnitsPerEm);
  // The font holds its own reference to the face, and the face to the file, so both can be
  // released here.
  hb_face_destroy(face);
  hb_blob_destroy(file);
  return shaper_;
}

bool Font::Has(char32_t character) {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(shaper(), character, &glyph);
}

std::vector<Font::Shaped> Font::Shape(std::u32string_view text, size_t start, size_t count,
                                      bool rightToLeft) {
  hb_buffer_t* buffer = hb_buffer_create();
  // The whole text is passed along with the range, so that letters at the edge of a run can join
  // to their neighbours. Clusters therefore count from the start of the text, not of the run.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()),
                      static_cast<int>(text.size()), start, static_cast<int>(count));
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(shaper(), buffer, nullptr, 0);
  // HarfBuzz puts right-to-left glyphs out from left to right; this brings them back into reading
  // order.
  if (rightToLeft) hb_buffer_reverse(buffer);

  unsigned length = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &length);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &length);
  std::vector<Shaped> shaped;
  for (unsigned i = 0; i < length; ++i) {
    shaped.push_back({glyphs[i].codepoint, glyphs[i].cluster,
                      Vec2(places[i].x_offset, places[i].y_offset) / kShapingUnitsPerEm,
                      static_cast<float>(places[i].x_advance) / kShapingUnitsPerEm});
  }
  hb_buffer_destroy(buffer);
  return shaped;
}

Font::Picture Font::Rasterise(uint32_t glyph, int pixelSize, int outline) {
  GlyphPages& pages = Library().pages;
  const GlyphPages::Key key{this, glyph, pixelSize, outline};
  if (const auto known = pages.pictures.find(key); known != pages.pictures.end())
    return known->second;

  Picture picture;
  FT_Glyph shape = nullptr;
  // FreeType answers 0 for success, so the first failing step ends the chain. The face is shared
  // by all sizes, which is why the size is set each time.
  if ((face_ || !FT_New_Face(Library().rasteriser, path_.c_str(), 0, &face_)) &&
      !FT_Set_Pixel_Sizes(face_, 0, pixelSize) &&
      !FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) &&
      !FT_Get_Glyph(face_->glyph, &shape)) {
    if (embolden_ > 0) Embolden(shape, embolden_ * pixelSize);
    if (outline > 0) Thicken(shape, outline);
    if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
      picture = pages.Add(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
  }
  // Looked up afresh, because Add may have emptied the map. Failures are stored too, as empty
  // pictures, and are not tried again until the map is next cleared.
  return pages.pictures[key] = picture;
}

}  // namespace engine
