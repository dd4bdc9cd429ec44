/*
 * Implements the shared helpers of Global: level state, translated text, currency text, sound
 * effects and the upkeep of older profiles. Text is taken from the language table through Column,
 * with English as the fallback, and sound effects go through one helper that refuses a clip
 * already playing. The level, the previous scene and the drawn awards are statics, so a step in
 * the Reset phase clears them.
 */
#include "game/app/global.h"

#include "engine/system/device.h"
#include "engine/system/prefs.h"
#include "game/app/app.h"
#include "game/app/sound/sound_manager.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"

using Orv::Sound::SoundManager;
using pellam::LanguageDefine;

namespace {

constexpr char kAssessmentKey[] = "Evaluation";
constexpr int kFirstAssessmentLevel = 7;
constexpr char kCoinsConvertedKey[] = "MONETARY_SYSTEM_REAPLACE";
constexpr double kDollarsPerOldCoin = 300;
constexpr int kLevelsPerRewardWeapon = 10;
constexpr int kRetiredWeapons[] = {14, 27, 28, 37};
constexpr int kShortenedFrom = 1'000'000;

// Languages without a case of their own get the English column. The result refers into `row` and
// must not outlive it.
const std::string& Column(const LanguageDefine& row, Language language) {
  switch (language) {
    case Language::Chinese:
    case Language::ChineseSimplified:
      return row.cnzh;
    case Language::ChineseTraditional:
      return row.cntw;
    case Language::Dutch:
      return row.nl;
    case Language::Finnish:
      return row.fi;
    case Language::French:
      return row.fr;
    case Language::German:
      return row.de;
    case Language::Hungarian:
      return row.hu;
    case Language::Indonesian:
      return row.idn;
    case Language::Italian:
      return row.it;
    case Language::Japanese:
      return row.jp;
    case Language::Korean:
      return row.kr;
    case Language::Norwegian:
      return row.no;
    case Language::Polish:
      return row.pl;
    case Language::Portuguese:
      return row.pt;
    case Language::Romanian:
      return row.ro;
    case Language::Russian:
      return row.ru;
    case Language::Slovak:
      return row.sk;
    case Language::Spanish:
      return row.es;
    case Language::Swedish:
      return row.se;
    case Language::Thai:
      return row.th;
    case Language::Turkish:
      return row.tr;
    case Language::Vietnamese:
      return row.vi;
    default:
      return row.en;
  }
}

// The result tells whether the clip was started, which lets the list form of SoundEffPlay stop at
// its first success.
bool PlayUnlessPlaying(std::string_view clipName, bool loop) {
  if (clipName.empty() || SoundManager::Instance().IsPlaying(clipName)) return false;
  SoundManager::Instance().Play(clipName, Orv::Sound::MuteType::SoundEff, loop);
  return true;
}

void ResetGlobal() {
  // Going through the setter clears NextIsMachine as well, which a plain assignment to the level
  // would not.
  Global::SetCurrLevel(0);
  Global::preScene.clear();
  Global::awardDic.clear();
}

}  // namespace

REGISTER_FRAME_STEP(Phase::Reset, 0, ResetGlobal);

void Global::SetCurrLevel(int level) {
  currentLevel = level;
  if (level == 0) NextIsMachine = false;
}

int Global::assessmentLevel() {
  // The first read stores the default of 7, so the key exists from then on.
  if (!Prefs::Has(kAssessmentKey)) SetAssessmentLevel(kFirstAssessmentLevel);
  return Prefs::GetInt(kAssessmentKey);
}

void Global::SetAssessmentLevel(int level) { Prefs::SetInt(kAssessmentKey, level); }

std::string Global::GetLanguage(int id) {
  // An id below 1 is logged as an error, while a missing row quietly gives an empty text. The
  // overload with normalValue replaces the empty text in both cases.
  if (id < 1) {
    Log::Error("GetLanguage id is not in language:{0}", id);
    return {};
  }
  const auto row = Tables().GetLanguageByid(id);
  if (!row) return {};
  const std::string& text = Column(*row, Device::language());
  // An empty cell falls back to English; if that is empty too, so is the result.
  return text.empty() ? row->en : text;
}

std::string Global::GetLanguage(int id, std::string_view normalValue) {
  const std::string text = GetLanguage(id);
  return text.empty() ? std::string(normalValue) : text;
}

std::string Global::CurrencyScaleConversion(int count) {
  // The division is done in float, so 1234500 gives 1234.5 before the K and not 1234.
  return count < kShortenedFrom ? ToString(count)
                                : Format("{0}K", static_cast<float>(count) / 1000);
}

void Global::SoundEffPlay(std::string_view clipName, bool loop) {
  PlayUnlessPlaying(clipName, loop);
}

void Global::SoundEffPlay(std::span<const std::string> clipNames) {
  // If every clip in the list is empty or already playing, nothing is started.
  for (const std::string& name : clipNames) {
    if (PlayUnlessPlaying(name, false)) return;
  }
}

void Global::SoundEffStop(std::string_view clipName) {
  if (SoundManager::Instance().IsPlaying(clipName)) SoundManager::Instance().Stop(clipName);
}

// The mark is kept in the profile too, so that losing prefs.json never converts again. A profile
// from before that holds no coins any more: converting it would only wipe its dollars.
void Global::ReplacementOfmonetarySystem() {
  // Conversion needs all three: no mark in the preferences, none in the profile, and coins to
  // convert. With 5 coins, 1500 goes to SetDollars and the coins become 0.
  if (!Prefs::Has(kCoinsConvertedKey) && !Profile().CoinsConverted() && Profile().coins() != 0) {
    Profile().SetDollars(math::ToInt(kDollarsPerOldCoin * Profile().coins()), "old user gold");
    Profile().SetCoins(0);
  }
  // Both marks are set even when nothing was converted, so coins that turn up later are not turned
  // into dollars.
  if (!Profile().CoinsConverted()) Profile().SetCoinsConverted();
  Prefs::SetInt(kCoinsConvertedKey, 1);
  const std::vector<int> schedule = rewardWeaponSchedule();
  // The integer division counts full blocks of ten: a maxlevel of 37 earns 3 weapons, entries 0 to
  // 2. The loop also ends with a shorter schedule, and the conversion marks do not guard it, so it
  // runs on each call.
  const int earned = Orv::Data::PlayerProxy::instance().maxlevel() / kLevelsPerRewardWeapon;
  for (int i = 0; i < earned && i < std::ssize(schedule); ++i) Profile().SetWeaponOwn(schedule[i]);
}

void Global::HandlerOldPlayerWeapon() {
  // Only these two types are checked; a weapon in use that is not in kRetiredWeapons stays as it
  // is.
  for (const WeaponType type : {WeaponType::Riflt, WeaponType::Shotgun}) {
    const int inUse = Profile().GetWeaponInUse(type);
    if (std::ranges::count(kRetiredWeapons, inUse) > 0) Profile().ReplaceWeaponInUse(type, inUse);
  }
}
