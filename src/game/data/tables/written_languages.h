#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/system/device.h"
#include "game/data/tables/records/general_records.h"

namespace pellam {

// A language that every text of the game is written in.
struct WrittenLanguage {
  // As a locale names it: "ja" in "ja_JP.UTF-8".
  std::string_view code;
  engine::Language language;
  // Where the language table keeps its texts.
  std::string LanguageDefine::* column;
};

// English first. Other languages that the table has a column for show English where a text is
// missing, which is nearly everywhere.
std::span<const WrittenLanguage> WrittenLanguages();
bool IsWrittenIn(engine::Language language);
// Their codes, as in "en, de, fr".
std::string WrittenLanguageCodes();

}  // namespace pellam
