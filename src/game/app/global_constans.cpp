/*
 * Supplies the template paths and level rules that the header declares. A panel's path is read
 * from a table indexed by its tag, and a compile-time check keeps the rows in step with the tags,
 * so the lookup needs no search. The paths of the other templates are built from the name of their
 * tag. The level rules read the current level, the test settings or the level table on each call
 * and keep nothing between calls.
 */
#include "game/app/global_constans.h"

#include "game/app/global.h"
#include "game/data/tables/data_manager.h"
#include "game/services/contrast_test.h"

namespace Tarsk::GlobalConstans {

namespace {

// Answered when no row of the level table has a boss. It equals OpenVulnerabilityLevel, but the
// two are separate: changing one leaves the other alone.
constexpr int kDefaultBossOpenLevel = 6;

// The template of each panel and panel part, in the order of the tags.
struct UITemplate {
  UITag tag;
  std::string_view path;
};

// The size is written by hand, so a tag added after the last one needs both a new row and a higher
// number here.
constexpr std::array<UITemplate, 44> kUITemplates = {{
    {UITag::Splash, "NEW_Prefabs/SplashPanel"},
    {UITag::Loading, "NEW_Prefabs/LoadingPanel"},
    {UITag::ShootQuit, "NEW_Prefabs/ShootQuitPanel"},
    {UITag::GameQuit, "NEW_Prefabs/GameQuitPanel"},
    {UITag::RewardItem, "NEW_Prefabs/RewardItem"},
    {UITag::Roller, "NEW_Prefabs/RollerPanel"},
    {UITag::Main, "NEW_Prefabs/MainPanel"},
    {UITag::Statement, "NEW_Prefabs/StatementPanel"},
    {UITag::SwitchWeaponItem, "NEW_Prefabs/SwitchWeaponItem"},
    {UITag::SwitchWeapon, "NEW_Prefabs/SwitchWeaponPanel"},
    {UITag::BattleTip, "NEW_Prefabs/BattleTip"},
    {UITag::MaskBG, "NEW_Prefabs/MaskBGPanel"},
    {UITag::Stars, "NEW_Prefabs/Stars"},
    {UITag::Crown, "NEW_Prefabs/Crown"},
    {UITag::GoldGet, "NEW_Prefabs/GoldGet"},
    {UITag::BattleNormal, "NEW_Prefabs/BattleNormalPanel"},
    {UITag::BattleTimer, "NEW_Prefabs/BattleTimerPanel"},
    {UITag::BulletItem, "NEW_Prefabs/BulletItem"},
    {UITag::ReplenishBullet, "NEW_Prefabs/ReplenishBulletPanel"},
    {UITag::GunAdPanel, "NEW_Prefabs/GunAdPanel"},
    {UITag::WeaponStrengthenPanel, "NEW_Prefabs/WeaponStrengthenPanel"},
    {UITag::ModelShow, "NEW_Prefabs/ModelShowPanel"},
    {UITag::BattleReward, "NEW_Prefabs/BattleRewardPanel"},
    {UITag::progressCell, "NEW_Prefabs/progressCell"},
    {UITag::FrisbeeUI, "NEW_Prefabs/FrisbeeUIPanel"},
    {UITag::FrisbeeItem, "NEW_Prefabs/FrisbeeItem"},
    {UITag::EnterArrow, "NEW_Prefabs/EnterArrow"},
    {UITag::Evaluate, "NEW_Prefabs/EvaluationPopUp"},
    {UITag::GoldUIItem, "NEW_Prefabs/GoldUIItem"},
    {UITag::TextUI, "NEW_Prefabs/TextUI"},
    {UITag::StatementTimer, "NEW_Prefabs/StatementTimerPanel"},
    {UITag::TipUI, "NEW_Prefabs/TipUI"},
    {UITag::GuideHand, SplashFingerGuidePath},
    {UITag::IconButton, "NEW_Prefabs/IconButton"},
    {UITag::RecommendWeaponUpgrade, "NEW_Prefabs/ReCommendPowerPanel"},
    {UITag::HitUIItem, "NEW_Prefabs/HitUIItem"},
    {UITag::DangerArrow, "NEW_Prefabs/DangerArrow"},
    {UITag::AnimalInformationUI, "NEW_Prefabs/AnimalInformationUIPanel"},
    {UITag::SettleBossReward, "NEW_Prefabs/SettleBossRewardPanel"},
    {UITag::BossWaring, "NEW_Prefabs/BossWaringPanel"},
    {UITag::BossShow, "NEW_Prefabs/BossShowPanel"},
    {UITag::BossCall, "NEW_Prefabs/BossCallPanel"},
    {UITag::BuyLevelItem, "NEW_Prefabs/BuyLevelItemPanel"},
    {UITag::EnterArrow_Boss, "NEW_Prefabs/EnterArrow_Boss"},
}};

static_assert(
    [] {
      // A swapped or repeated row stops the build, and so does a missing one: unfilled rows at the
      // end are zeroed and carry the tag Splash, which matches only index 0.
      for (size_t i = 0; i < kUITemplates.size(); ++i) {
        if (static_cast<size_t>(kUITemplates[i].tag) != i) return false;
      }
      return true;
    }(),
    "one row for each tag, in order");

}  // namespace

std::string uiPathDic(UITag tag) {
  // Roller has the value 5 and so reads the sixth row, "NEW_Prefabs/RollerPanel". A value outside
  // the table makes at() throw instead of reading past the end.
  return std::string(kUITemplates.at(static_cast<size_t>(tag)).path);
}

std::string PrefabPathDic(PrefabTag tag) { return Format("NEW_Prefabs/{0}", EnumName(tag)); }

bool HasVulnerability() {
  // With the limit switched off this holds on every level. With it on, level 5 answers false and
  // level 6 true.
  return !pellam::ContrastTest::IsOpenVulnerabilityLimit() ||
         Global::currLevel() >= OpenVulnerabilityLevel;
}

int bossOpenLevel() {
  // The rows are taken in table order, so the answer is the lowest boss level only while the table
  // is sorted by ID.
  for (const pellam::LevelDefine& level : Tables().Level) {
    if (level.bossBeast != 0) return level.ID;
  }
  return kDefaultBossOpenLevel;
}

}  // namespace Tarsk::GlobalConstans
