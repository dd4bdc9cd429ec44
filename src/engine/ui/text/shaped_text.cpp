/*
 * Turns marked-up text into one list of glyphs measured in ems, then breaks that list into lines
 * for a given width. The constructor gives each character a look, a bidi level and a font, and
 * shapes each stretch that agrees on all three; the flags it puts on the glyphs are what Break
 * later decides by. Breaking leaves the glyphs untouched, so one shaped text can be broken at many
 * widths. Lines are index ranges in reading order, and InVisualOrder alone rearranges them for
 * drawing.
 */
#include "engine/ui/text/shaped_text.h"

#include <fribidi.h>

#include <algorithm>

#include "engine/core/strings.h"

namespace engine {
namespace {

struct Look {
  FontStyle style = FontStyle::Body;
  float scale = 1;
  std::optional<Color> color;

  bool operator==(const Look&) const = default;
};

// Both have the same length: looks[i] belongs to characters[i].
struct StyledText {
  std::u32string characters;
  std::vector<Look> looks;
};

// Answers false for something that only looks like a tag.
bool ApplyTag(std::string_view tag, float size, std::vector<Look>& open) {
  const size_t equals = std::min(tag.find('='), tag.size());
  const std::string name = TrimStart(tag.substr(0, equals), "/");
  const std::string value = Trim(tag.substr(equals), "=\"' ");
  if (name != "b" && name != "i" && name != "color" && name != "size") return false;
  if (tag.starts_with('/')) {
    // A closing tag ends the innermost open look, whatever its name. The first look is never
    // removed, so open.back() always exists.
    if (open.size() > 1) open.pop_back();
    return true;
  }
  Look look = open.back();
  if (name == "b" && look.style == FontStyle::Body) look.style = FontStyle::Bold;
  if (name == "color") look.color = Color::Parse(value);
  // Against a size of 28, size=14 gives a scale of 0.5. A value that can't be read gives 1, even
  // inside another size tag.
  if (name == "size" && size > 0) look.scale = ParseFloat(value).value_or(size) / size;
  // Pushed even when nothing changed, as for an i tag, so that the closing tag has its own entry
  // to remove.
  open.push_back(look);
  return true;
}

StyledText ParseMarkup(std::string_view markup, FontStyle style, float size) {
  StyledText text;
  std::vector<Look> open{{style}};
  for (size_t at = 0; at < markup.size();) {
    // A '<' with no '>' after it, or with an unknown name inside, stays in the text as an ordinary
    // character.
    const size_t close = markup[at] == '<' ? markup.find('>', at) : markup.npos;
    if (close != markup.npos && ApplyTag(markup.substr(at + 1, close - at - 1), size, open)) {
      at = close + 1;
      continue;
    }
    text.characters += NextUtf8(markup, at);
    text.looks.push_back(open.back());
  }
  return text;
}

// Even levels run left to right and odd ones right to left. The paragraph's direction comes from
// its text, and if the levels can't be worked out everything counts as left to right.
std::vector<FriBidiLevel> BidiLevels(const std::u32string& characters) {
  const auto length = static_cast<FriBidiStrIndex>(characters.size());
  std::vector<FriBidiCharType> types(length);
  std::vector<FriBidiLevel> levels(length);
  FriBidiParType direction = FRIBIDI_PAR_ON;
  fribidi_get_bidi_types(reinterpret_cast<const FriBidiChar*>(characters.data()), length,
                         types.data());
  if (!fribidi_get_par_embedding_levels_ex(types.data(), nullptr, length, &direction,
                                           levels.data())) {
    levels.assign(length, 0);
  }
  return levels;
}

bool IsBlank(char32_t character) { return character <= U' '; }

bool IsIdeographic(char32_t character) {
  return (character >= 0x2E80 && character <= 0x9FFF) ||
         (character >= 0xFF00 && character <= 0xFFEF);
}

// Chinese and Japanese may break almost anywhere; Thai, lacking a dictionary, before a leading
// vowel.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"、。，！？：）」』ー々ゃゅょっ,.!?:)";
  constexpr std::u32string_view kNeverLast = U"（「『(";
  constexpr std::u32string_view kThaiLeadingVowels = U"เแโใไ";
  // The refusals come before the permissions and win over them. A blank never starts a line: in "a
  // b" the break is allowed before the b, so the space stays at the end of the line above, where
  // Break trims it.
  if (IsBlank(after) || kNeverFirst.find(after) != kNeverFirst.npos) return false;
  if (kNeverLast.find(before) != kNeverLast.npos) return false;
  return IsBlank(before) || before == U'-' || IsIdeographic(before) || IsIdeographic(after) ||
         kThaiLeadingVowels.find(after) != kThaiLeadingVowels.npos;
}

enum class Script { Other, Hiragana, Katakana, Han, Punctuation };

Script ScriptOf(char32_t character) {
  if (character >= 0x3040 && character <= 0x309F) return Script::Hiragana;
  if (character >= 0x30A0 && character <= 0x30FF) return Script::Katakana;
  if (character >= 0x3000 && character <= 0x303F) return Script::Punctuation;
  if ((character >= 0xFF00 && character <= 0xFF0F) || (character >= 0xFF1A && character <= 0xFF20))
    return Script::Punctuation;
  // The kana and punctuation tests must come first, because the ideographic range contains them
  // and would make them all Han.
  return IsIdeographic(character) ? Script::Han : Script::Other;
}

// Inside Chinese and Japanese, a break between two letters may split a word. Without a dictionary,
// these breaks are the likely ends of words: after punctuation, after a run of kana that ends a
// phrase (a particle, a verb's ending) where a word in kanji or katakana follows, and where
// katakana meets kanji. Other scripts break only between words anyway.
bool BreaksWell(char32_t before, char32_t after) {
  const Script first = ScriptOf(before);
  const Script second = ScriptOf(after);
  if (first == Script::Other && second == Script::Other) return true;
  if (first == Script::Punctuation || second == Script::Punctuation) return true;
  // A kanji followed by hiragana falls through to false below, as the kana is likely to be the
  // ending of the same word.
  if (first == Script::Hiragana) return second == Script::Han || second == Script::Katakana;
  return (first == Script::Katakana && second == Script::Han) ||
         (first == Script::Han && second == Script::Katakana);
}

}  // namespace

ShapedText::ShapedText(std::string_view markup, FontStyle style, float size) {
  const auto [characters, looks] = ParseMarkup(markup, style, size);
  if (characters.empty()) return;
  const std::vector<FriBidiLevel> levels = BidiLevels(characters);
  std::vector<Font*> fonts;
  for (size_t i = 0; i < characters.size(); ++i) {
    // Newlines and other control characters look for the font of a space, so they are not counted
    // as missing merely for lacking a glyph.
    fonts.push_back(Font::For(IsBlank(characters[i]) ? U' ' : characters[i], looks[i].style));
    missing_ += !fonts.back();
  }

  for (size_t start = 0, end = 0; start < characters.size(); start = end) {
    while (end < characters.size() && fonts[end] == fonts[start] && levels[end] == levels[start] &&
           looks[end] == looks[start]) {
      ++end;
    }
    // Characters without a font leave no glyphs behind; only missing_ tells of them.
    if (!fonts[start]) continue;
    const Look& look = looks[start];
    // No character has this index, so the first glyph of a run always starts a cluster.
    size_t previous = characters.size();
    for (const auto& shaped :
         fonts[start]->Shape(characters, start, end - start, levels[start] % 2)) {
      const size_t at = shaped.character;
      // Glyphs made from the same character share its index. Only the first of them may start a
      // line, which keeps a letter together with its marks.
      const bool startsCluster = std::exchange(previous, at) != at;
      glyphs_.push_back({.font = fonts[start],
                         .index = shaped.glyph,
                         .offset = shaped.offset * look.scale,
                         .advance = characters[at] < U' ' ? 0 : shaped.advance * look.scale,
                         .scale = look.scale,
                         .color = look.color,
                         .bidiLevel = levels[start],
                         .blank = IsBlank(characters[at]),
                         .mayStartLine = startsCluster && at > 0 &&
                                         MayBreakBetween(characters[at - 1], characters[at]),
                         .startsWord = at > 0 && BreaksWell(characters[at - 1], characters[at]),
                         .endsParagraph = characters[at] == U'\n'});
    }
  }
}

std::string ShapedText::WithoutMarkup(std::string_view markup) {
  return EncodeUtf8(ParseMarkup(markup, FontStyle::Body, 1).characters);
}

// A line breaks where a word ends rather than inside one, unless that leaves it less than half
// full.
std::vector<ShapedText::Line> ShapedText::Break(float maxWidth) const {
  std::vector<Line> lines;
  for (size_t begin = 0; begin < glyphs_.size();) {
    Line line{begin, begin};
    std::optional<Line> upToLastBreak;
    std::optional<Line> upToLastWord;
    for (float pen = 0; line.end < glyphs_.size();) {
      const Glyph& glyph = glyphs_[line.end];
      // Noted before the glyph is added, so the saved line ends just in front of it and has the
      // width up to there. The first glyph is skipped, as breaking there would give an empty line.
      if (line.end > begin && glyph.mayStartLine) {
        upToLastBreak = line;
        if (glyph.startsWord) upToLastWord = line;
      }
      pen += glyph.advance;
      // The first glyph is taken however wide it is, so each line moves forward. Blanks never
      // overflow; they may hang over the end.
      if (line.end > begin && !glyph.blank && pen > maxWidth) {
        // This mark survives only when there was no place to break, since the lines saved earlier
        // were copied without it.
        line.cut = true;
        // With a maximum of 10, a word end at 6 is taken, but one at 4 gives way to the last
        // permitted break.
        const bool wordFillsHalf = upToLastWord && upToLastWord->width * 2 >= maxWidth;
        line = wordFillsHalf ? *upToLastWord : upToLastBreak.value_or(line);
        break;
      }
      ++line.end;
      if (glyph.endsParagraph) break;
      if (!glyph.blank) line.width = pen;
      line.height = std::max(line.height, glyph.scale);
    }
    // Taken before the blanks are trimmed, so the next line starts after them.
    begin = line.end;
    while (line.end > line.begin && glyphs_[line.end - 1].blank) --line.end;
    lines.push_back(line);
    const bool endsParagraph = begin == glyphs_.size() || glyphs_[begin - 1].endsParagraph;
    if (endsParagraph) KeepLastLineCompany(lines, maxWidth);
  }
  return lines;
}

float ShapedText::WidthOf(size_t begin, size_t end) const {
  float width = 0;
  for (size_t at = begin; at < end; ++at) width += glyphs_[at].advance;
  return width;
}

// A paragraph's last line of one character alone looks like a mistake, and in Chinese and Japanese
// it is most often the end of a word cut in two: the line before gives it its last character.
void ShapedText::KeepLastLineCompany(std::vector<Line>& lines, float maxWidth) const {
  constexpr size_t kShortestGiver = 3;
  if (lines.size() < 2) return;
  Line& last = lines.back();
  Line& before = lines[lines.size() - 2];
  const auto letters = std::count_if(glyphs_.begin() + last.begin, glyphs_.begin() + last.end,
                                     [](const Glyph& glyph) { return !glyph.blank; });
  // Trimmed blanks between the two lines make their indices differ, and then the lone character is
  // a word of its own and stays. Both it and the one to be moved must be allowed to start a line.
  // Four characters above one become three above two.
  if (letters != 1 || before.end != last.begin || before.end - before.begin < kShortestGiver ||
      glyphs_[before.end - 1].endsParagraph || !glyphs_[last.begin].mayStartLine ||
      !glyphs_[last.begin - 1].mayStartLine) {
    return;
  }
  const float width = WidthOf(last.begin - 1, last.end);
  if (width > maxWidth) return;
  // The giving line may now end in blanks, which have to be trimmed again before it is measured.
  last.begin = --before.end;
  while (before.end > before.begin && glyphs_[before.end - 1].blank) --before.end;
  before.width = WidthOf(before.begin, before.end);
  last.width = width;
  last.height = std::max(last.height, glyphs_[last.begin].scale);
}

std::vector<ShapedText::Glyph> ShapedText::InVisualOrder(const Line& line) const {
  std::vector<Glyph> glyphs(glyphs_.begin() + line.begin, glyphs_.begin() + line.end);
  int deepest = 0;
  for (const Glyph& glyph : glyphs) deepest = std::max(deepest, glyph.bidiLevel);
  // Reverses from the deepest level outwards, so that numbers inside right-to-left text are turned
  // twice and read forwards. With levels 0 0 1 1 2 2, a b C D 1 2 becomes a b C D 2 1 and then a b
  // 1 2 D C.
  for (int level = deepest; level > 0; --level) {
    const auto inside = [level](const Glyph& glyph) { return glyph.bidiLevel >= level; };
    for (auto run = glyphs.begin();
         (run = std::find_if(run, glyphs.end(), inside)) != glyphs.end();) {
      const auto end = std::find_if_not(run, glyphs.end(), inside);
      std::reverse(std::exchange(run, end), end);
    }
  }
  return glyphs;
}

}  // namespace engine
