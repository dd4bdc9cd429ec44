/*
 * Shapes the built-in texts of each language in two font styles and checks that no character is
 * missing.
 */
#include "engine/ui/text/shaped_text.h"
#include "game/lobby/texts/multiple_languages_info.h"
#include "support/engine_test.h"

namespace {

using BuiltInTextsTest = EngineTest;

TEST_F(BuiltInTextsTest, AllNineteenLanguagesHaveEveryGlyph) {
  // The count is checked first, since a language missing from the table would otherwise pass
  // unseen in the loop.
  ASSERT_EQ(MultipleLanguagesInfo::languageDic().size(), 19u);
  for (const auto& [language, texts] : MultipleLanguagesInfo::languageDic()) {
    const std::string shown =
        texts.inviteLanguage + texts.giveHints + texts.laterHints + texts.rateOnStore;
    for (const FontStyle font : {FontStyle::Bold, FontStyle::Heading}) {
      EXPECT_EQ(ShapedText(shown, font, 28).missingCharacters(), 0) << ToString(language);
    }
  }
}

}  // namespace
