#include "game/app/global_constans.h"

#include "game/app/global.h"
#include "game/data/tables/data_manager.h"
#include "game/services/contrast_test.h"

namespace Tarsk::GlobalConstans {

namespace {

constexpr int kDefaultBossOpenLevel = 6;

}  // namespace

std::string uiPathDic(UITag tag) {
  using enum UITag;
  // The templates of these tags have "Panel" after the tag's name.
  constexpr std::array kPanels = {Splash,
                                  Loading,
                                  ShootQuit,
                                  GameQuit,
                                  Roller,
                                  Main,
                                  Statement,
                                  SwitchWeapon,
                                  MaskBG,
                                  BattleNormal,
                                  BattleTimer,
                                  ReplenishBullet,
                                  ModelShow,
                                  BattleReward,
                                  FrisbeeUI,
                                  StatementTimer,
                                  AnimalInformationUI,
                                  SettleBossReward,
                                  BossWaring,
                                  BossShow,
                                  BossCall,
                                  BuyLevelItem};
  if (tag == Evaluate) return "NEW_Prefabs/EvaluationPopUp";
  if (tag == GuideHand) return SplashFingerGuidePath;
  if (tag == RecommendWeaponUpgrade) return "NEW_Prefabs/ReCommendPowerPanel";
  const bool isPanel = std::ranges::find(kPanels, tag) != kPanels.end();
  return Format(isPanel ? "NEW_Prefabs/{0}Panel" : "NEW_Prefabs/{0}", EnumName(tag));
}

std::string PrefabPathDic(PrefabTag tag) { return Format("NEW_Prefabs/{0}", EnumName(tag)); }

bool HasVulnerability() {
  return !pellam::ContrastTest::IsOpenVulnerabilityLimit() ||
         Global::currLevel() >= OpenVulnerabilityLevel;
}

int bossOpenLevel() {
  for (const pellam::LevelDefine& level : Tables().Level) {
    if (level.bossBeast != 0) return level.ID;
  }
  return kDefaultBossOpenLevel;
}

}  // namespace Tarsk::GlobalConstans
