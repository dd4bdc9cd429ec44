// Every text is written in all of the game's languages, and the texts and sounds that the code
// names exist.

#include <fstream>
#include <regex>
#include <set>

#include "tools/content_check/table_checks.h"

namespace {

using pellam::LanguageDefine;

constexpr std::pair<std::string_view, std::string LanguageDefine::*> kLanguages[] = {
    {"en", &LanguageDefine::en},     {"de", &LanguageDefine::de}, {"fr", &LanguageDefine::fr},
    {"es", &LanguageDefine::es},     {"pt", &LanguageDefine::pt}, {"ru", &LanguageDefine::ru},
    {"cnzh", &LanguageDefine::cnzh}, {"jp", &LanguageDefine::jp}, {"kr", &LanguageDefine::kr}};

// The first group of each match.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::set<std::string> found;
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
    found.insert((*match)[1]);
  }
  return found;
}

int CheckTexts() {
  const std::regex placeholder(R"(\{(\d+))");
  for (const LanguageDefine& text : PackagedTables().Language) {
    const RowCheck row("Language", text.id);
    for (const auto& [language, cell] : kLanguages) {
      if (!row.Expect(!(text.*cell).empty(), Format("{0} is empty", language))) continue;
      row.Expect(Matches(text.*cell, placeholder) == Matches(text.en, placeholder),
                 Format("{0} has other placeholders than en", language));
    }
  }
  return static_cast<int>(PackagedTables().Language.size());
}

// Text ids are known by a call or by a constant whose name ends in Text; a kFirst...Text only
// starts a range. Sounds are known by a call or by the prefix of their family.
int CheckSourceFile(const std::filesystem::path& file) {
  static const std::regex text(R"((?:GetLanguage\(|\b(?!kFirst)\w+Text(?:ID|Id)? = )(\d{5,6})\b)");
  static const std::regex sound(R"re((?:Sound\("|"(?=(?:SE|VO|BGM|AMB|Amb)_))(\w+)")re");
  std::ifstream source(file);
  int names = 0;
  int number = 0;
  for (std::string line; std::getline(source, line);) {
    const RowCheck place(file.filename().string() + " line", ++number);
    if (line.find("Text") != std::string::npos || line.find("Language") != std::string::npos) {
      for (const std::string& id : Matches(line, text)) {
        place.Names(PackagedTables().Language, std::stoi(id), "Language");
        ++names;
      }
    }
    if (line.find('"') == std::string::npos) continue;
    for (const std::string& name : Matches(line, sound)) {
      place.NamesSound(name);
      ++names;
    }
  }
  return names;
}

int CheckNamesInCode() {
  int names = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(MARKSFIELD_GAME_SOURCES)) {
    if (entry.is_regular_file()) names += CheckSourceFile(entry.path());
  }
  return names;
}

}  // namespace

REGISTER_CONTENT_CHECK("texts", CheckTexts);
REGISTER_CONTENT_CHECK("names-in-code", CheckNamesInCode);
