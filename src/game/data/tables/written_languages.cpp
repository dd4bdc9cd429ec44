/*
 * Keeps one table of the languages the texts are written in and answers from it which they are,
 * whether a language is among them, and how their codes read as a list.
 */
#include "game/data/tables/written_languages.h"

#include <algorithm>

namespace pellam {

namespace {

using engine::Language;

// The columns of zh, ja and ko are named cnzh, jp and kr, so a column cannot be derived from its
// code.
constexpr WrittenLanguage kWrittenLanguages[] = {
    {"en", Language::English, &LanguageDefine::en},
    {"de", Language::German, &LanguageDefine::de},
    {"fr", Language::French, &LanguageDefine::fr},
    {"es", Language::Spanish, &LanguageDefine::es},
    {"pt", Language::Portuguese, &LanguageDefine::pt},
    {"ru", Language::Russian, &LanguageDefine::ru},
    {"zh", Language::ChineseSimplified, &LanguageDefine::cnzh},
    {"ja", Language::Japanese, &LanguageDefine::jp},
    {"ko", Language::Korean, &LanguageDefine::kr},
};

}  // namespace

std::span<const WrittenLanguage> WrittenLanguages() { return kWrittenLanguages; }

bool IsWrittenIn(Language language) {
  return std::ranges::any_of(kWrittenLanguages, [language](const WrittenLanguage& written) {
    return written.language == language;
  });
}

std::string WrittenLanguageCodes() {
  std::string codes;
  for (const WrittenLanguage& written : kWrittenLanguages) {
    // The separator goes before each code but the first: "en", then "en, de".
    if (!codes.empty()) codes += ", ";
    codes += written.code;
  }
  return codes;
}

}  // namespace pellam
