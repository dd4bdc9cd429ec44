/*
 * Shapes short texts in one bold font and checks where lines break and in which order glyphs are
 * laid out. Widths are in ems, so the expected counts do not hang on the pixel size. Break splits
 * a text into lines for a given width and InVisualOrder lists a line's glyphs from left to right;
 * the tests compare glyph indices or counts rather than pictures.
 */
#include "engine/ui/text/shaped_text.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using ShapedTextTest = EngineTest;

ShapedText Shaped(std::string_view text) { return {text, FontStyle::Bold, 28}; }

std::vector<uint32_t> Glyphs(std::string_view text) {
  const ShapedText shaped = Shaped(text);
  std::vector<uint32_t> indices;
  for (const ShapedText::Glyph& glyph : shaped.InVisualOrder(shaped.Break(1000).at(0)))
    indices.push_back(glyph.index);
  return indices;
}

TEST_F(ShapedTextTest, LinesBreakWhereTheScriptAllows) {
  struct Case {
    const char* text;
    float ems;
    size_t lines;
    bool cut;
  };
  for (const Case& each :
       {Case{"one two", 100, 1, false}, Case{"one\ntwo", 100, 2, false},
        Case{"hunt hunt hunt", 3, 3, false}, Case{"<color=#FF0000>hunt</color>", 3, 1, false},
        Case{"如果你喜欢这个游戏", 3.1f, 3, false}, Case{"Jagdgewehr", 4, 2, true}}) {
    const auto lines = Shaped(each.text).Break(each.ems);
    ASSERT_EQ(lines.size(), each.lines) << each.text;
    EXPECT_EQ(lines[0].cut, each.cut) << each.text;
    for (const ShapedText::Line& line : lines) EXPECT_LE(line.width, each.ems) << each.text;
  }
}

// Each text is set just wide enough for its first `fits` glyphs.
TEST_F(ShapedTextTest, AWrappedLabelKeepsItsLastWordWholeAndNoLetterAlone) {
  struct Case {
    const char* text;
    size_t fits;
    std::vector<size_t> glyphsOfLines;
  };
  for (const Case& each :
       {Case{"ステージ30クリアで解放", 11, {10, 2}}, Case{"ラッキースピン解放", 8, {7, 2}},
        Case{"如果你喜欢这个游戏", 8, {7, 2}}, Case{"あいうえおかきく（けこ", 9, {8, 3}},
        Case{"hunt hunt a", 10, {9, 1}}}) {
    const ShapedText shaped = Shaped(each.text);
    // The small surplus keeps rounding in the sum from pushing out the last glyph that should fit.
    float width = 0.01f;
    const auto glyphs = shaped.InVisualOrder(shaped.Break(1000).at(0));
    for (size_t at = 0; at < each.fits; ++at) width += glyphs.at(at).advance;
    std::vector<size_t> counts;
    for (const ShapedText::Line& line : shaped.Break(width)) {
      counts.push_back(line.end - line.begin);
      EXPECT_LE(line.width, width) << each.text;
    }
    EXPECT_EQ(counts, each.glyphsOfLines) << each.text;
  }
}

TEST_F(ShapedTextTest, ArabicRunsFromTheRightAndJoins) {
  // Neither of these letters joins the next, so they keep their shapes.
  EXPECT_EQ(Glyphs("ود"), (std::vector{Glyphs("د")[0], Glyphs("و")[0]}));
  // Digits keep their own left-to-right order inside Arabic and come to stand left of the letter
  // before them.
  EXPECT_EQ(Glyphs("و 12").front(), Glyphs("1")[0]);

  const auto joined = Glyphs("مم");
  // Next to each other the two letters take joined shapes, so the glyph of the letter on its own
  // must not appear.
  EXPECT_EQ(std::ranges::count(joined, Glyphs("م")[0]), 0);
}

}  // namespace
}  // namespace engine
