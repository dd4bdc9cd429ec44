// Every text is written in all of the game's languages, and the texts and sounds that the code
// names exist.

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/assets/content.h"
#include "engine/ui/text.h"
#include "game/data/tables/written_languages.h"
#include "tools/content_check/table_checks.h"

namespace {

using pellam::LanguageDefine;
using pellam::WrittenLanguage;
using pellam::WrittenLanguages;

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
    for (const WrittenLanguage& language : WrittenLanguages()) {
      const std::string& cell = text.*language.column;
      if (!row.Expect(!cell.empty(), Format("{0} is empty", language.code))) continue;
      row.Expect(Matches(cell, placeholder) == Matches(text.en, placeholder),
                 Format("{0} has other placeholders than en", language.code));
    }
  }
  return static_cast<int>(PackagedTables().Language.size());
}

// Each language names a level, and the hearts, one way. The texts that speak of them hold one of
// that language's forms of the word.
struct OneName {
  std::vector<int> texts;
  std::vector<std::pair<std::string_view, std::vector<std::string_view>>> forms;
};

const OneName kLevel{{41001, 50001, 60004, 60022, 80024, 81004, 81008, 81018, 108001, 108003,
                      109007, 112022, 112023},
                     {{"en", {"level", "Level", "LEVEL"}},
                      {"de", {"Level", "LEVEL"}},
                      {"fr", {"niveau", "Niveau", "NIVEAU"}},
                      {"es", {"nivel", "Nivel", "NIVEL"}},
                      {"pt", {"fase", "Fase", "FASE"}},
                      {"ru", {"уров", "Уров", "УРОВ"}},
                      {"zh", {"关"}},
                      {"ja", {"ステージ"}},
                      {"ko", {"스테이지"}}}};

const OneName kHearts{{108020, 108022, 44014, 116008},
                      {{"en", {"heart", "Heart", "HEART"}},
                       {"de", {"Herz", "HERZ"}},
                       {"fr", {"cœur", "CŒUR"}},
                       {"es", {"corazon", "corazón", "CORAZON"}},
                       {"pt", {"coraç", "CORAÇ"}},
                       {"ru", {"серд", "Серд", "СЕРД"}},
                       {"zh", {"体力"}},
                       {"ja", {"スタミナ"}},
                       {"ko", {"체력"}}}};

int CheckOneName(const OneName& name) {
  int checked = 0;
  for (const int id : name.texts) {
    const RowCheck row("Language", id);
    const auto text = PackagedTables().Language.Find(id);
    if (!row.Expect(static_cast<bool>(text), "is missing")) continue;
    for (const auto& [language, forms] : name.forms) {
      const auto written = std::ranges::find(WrittenLanguages(), language, &WrittenLanguage::code);
      const std::string& cell = (*text).*(written->column);
      row.Expect(
          std::ranges::any_of(
              forms, [&](std::string_view form) { return cell.find(form) != std::string::npos; }),
          Format("{0} names it otherwise: {1}", language, cell));
      ++checked;
    }
  }
  return checked;
}

int CheckLevelNames() { return CheckOneName(kLevel) + CheckOneName(kHearts); }

// Texts that a template writes itself, in place of a row of the language table: the game's name,
// and what the code or the platform's simulation puts over them.
constexpr std::string_view kOwnTexts[] = {"MARKSFIELD",   "CANCEL",
                                          "Rate",         "Later",
                                          "NO ADS",       "回合",
                                          "Ad",           "EMBERPINE COFFEE",
                                          "EMBERPINE",    "Dark roast for early trails",
                                          "LARKMOOR LAKE"};
// The screens that tell of content that could not be read cannot count on the table.
constexpr std::string_view kBeforeTheTable[] = {
    "UnPack/RoomIsFullRoot",      "UnPack/DataDamagedRoot",     "UnPack/UnwritableDataRoot",
    "UnPack/FolderInTheWayRoot",  "UnPack/FileInTheWayRoot",    "desktop/SecondCopyRoot",
    "desktop/UnusableFolderRoot", "desktop/UnreadableSaveRoot", "desktop/BrokenInstallRoot"};

// A word: two letters in a row, or a letter of another script. "x2", "+15s" and "24h" are none.
bool HasWords(const std::string& text) {
  int run = 0;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
    run = std::isalpha(static_cast<unsigned char>(c)) ? run + 1 : 0;
    if (run >= 2) return true;
  }
  return false;
}

bool FromTheTable(const SceneObject& object) {
  return std::ranges::any_of(object.componentList(), [](const Ref<Component>& component) {
    const Component& each = *component;
    return TypeName(typeid(each)) == "AutoLanguageHandle";
  });
}

// Every text that a template shows comes from the language table, in all of its languages.
int CheckTemplateTexts() {
  const std::vector<std::string> paths = Content::List("templates", "yaml");
  for (const std::string& path : paths) {
    if (std::ranges::find(kBeforeTheTable, path) != std::end(kBeforeTheTable)) continue;
    const Ref<SceneObject> root = Resources::Template(path);
    if (!root) continue;
    for (const Ref<Text>& label : root->ComponentsInChildren<Text>(Search::All)) {
      const std::string& text = label->text();
      if (!HasWords(text) || FromTheTable(*label->object()) ||
          std::ranges::find(kOwnTexts, text) != std::end(kOwnTexts)) {
        continue;
      }
      Log::Error("{0}: {1} shows \"{2}\", which is in no row of the language table", path,
                 label->object()->path(), text);
    }
  }
  return static_cast<int>(paths.size());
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

// The keys that the game's code reads and writes among the preferences: those that it writes out,
// and the constants that it passes.
std::set<std::string> PreferenceKeysInCode() {
  static const std::regex written(R"re(Prefs::\w+\(\s*"([^"]+)")re");
  static const std::regex passed(R"re(Prefs::\w+\(\s*(?:\w+::)*(\w+)\s*[,)])re");
  static const std::regex constant(R"re(\b(\w+)(?:\[\])?\s*=\s*"([^"]+)")re");
  std::set<std::string> keys;
  std::set<std::string> names;
  std::map<std::string, std::string> constants;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(MARKSFIELD_GAME_SOURCES)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    std::stringstream source;
    source << file.rdbuf();
    const std::string text = source.str();
    keys.merge(Matches(text, written));
    names.merge(Matches(text, passed));
    for (std::sregex_iterator match(text.begin(), text.end(), constant), end; match != end;
         ++match) {
      constants.emplace((*match)[1], (*match)[2]);
    }
  }
  for (const std::string& name : names) {
    if (const auto found = constants.find(name); found != constants.end())
      keys.insert(found->second);
  }
  return keys;
}

// A weapon's name is also the key of its "new" flag among the preferences, so it must be no other
// key of the game and no other weapon's name.
int CheckWeaponNameKeys() {
  const std::set<std::string> keys = PreferenceKeysInCode();
  std::map<std::string, int> named;
  for (const pellam::WeaponDefine& weapon : PackagedTables().Weapon) {
    const RowCheck row("Weapon", weapon.id);
    row.Expect(!keys.contains(weapon.name),
               Format("name: \"{0}\" is also a key of the preferences", weapon.name));
    const auto [other, fresh] = named.emplace(weapon.name, weapon.id);
    row.Expect(fresh, Format("name: weapon {0} is called \"{1}\" too", other->second, weapon.name));
  }
  return static_cast<int>(keys.size() + named.size());
}

}  // namespace

REGISTER_CONTENT_CHECK("texts", CheckTexts);
REGISTER_CONTENT_CHECK("one-name", CheckLevelNames);
REGISTER_CONTENT_CHECK("template-texts", CheckTemplateTexts);
REGISTER_CONTENT_CHECK("names-in-code", CheckNamesInCode);
REGISTER_CONTENT_CHECK("weapon-names", CheckWeaponNameKeys);
