/*
 * Carries a chosen level from its record to a loading battlefield. OpenPanel hands the record and
 * a worker to the entry panel, and the usual worker passes a level on to Start or broadcasts a
 * stage for a listener to start. Screens that close use OpenPanelSoon to lead back to the entry
 * panel after a pause.
 */
#include "game/lobby/entry/level_entry.h"
#include "game/lobby/ui_manager.h"

#include "engine/messaging/event_bus.h"
#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/data/local/player_proxy.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/entry/enter_view_panel_for_use_item.h"
#include "game/lobby/entry/level_enter_info_pop.h"
#include "game/lobby/entry/strength_gain_panel.h"
#include "game/results/physical_contrl.h"
#include "game/services/contrast_test.h"

namespace LevelEntry {
namespace {

constexpr int kDefaultArm = 1;
constexpr int kDefaultEquipment = 100;
constexpr float kPanelDelaySeconds = 0.8f;

}  // namespace

bool Start(const Battle& battle) {
  // The guard comes before the proxy is touched, so a refused call leaves the parameters of the
  // battle already starting as they are.
  if (PrventMultipleCall::entry()) return false;
  auto& proxy = Orv::Data::PlayerProxy::instance();
  proxy.create(kDefaultArm, kDefaultEquipment, kDefaultEquipment, kDefaultEquipment, battle.level,
               battle.hand.value_or(proxy.curHand()), GameMode::Play, battle.type, battle.isRankLv,
               battle.dungonCellIndex);
  FadeOutMusic();
  StaticObjectManager::LoadBattleField(battle.level, battle.type);
  return true;
}

void worker(StageWrapperData record) {
  if (record.challengeData) {
    // Only the level is given here, so the battle is target practice with the hand of the last
    // battle.
    Start({.level = record.challengeData->ID});
  } else {
    EventBus::Broadcast(kEnterLevelCS, record.stageID);
  }
}

StageWrapperData RecordOf(int level) {
  return {.challengeData = Tables().GetChallengeDataByID(level)};
}

Ref<EnterViewPanelForUseItem> OpenPanel(const StageWrapperData& record, LevelWorker work) {
  const auto panel = CreateObject<EnterViewPanelForUseItem>("UnPack/LeveLEnterInfoForUseItem");
  panel->showEnterView(record, std::move(work));
  return panel;
}

void OpenPanelSoon(int level, LevelWorker work) {
  const StageWrapperData record = RecordOf(level);
  if (!record.challengeData) return;
  // Everything the callback needs is handed over now, because the calling panel is usually
  // destroyed before the 0.8 seconds are up. The scene name is taken now too, and compared with
  // the active one later.
  Tween::DelayedCall(kPanelDelaySeconds,
                     Detached(
                         [](auto record, auto work, auto scene) {
                           if (Scenes::activeName() != scene || StaticObjectManager::isLoading())
                             return;
                           // Meanwhile the player may have opened a level, or got as far as its
                           // advice.
                           if (Scenes::FindComponent<EnterViewPanelForUseItem>() ||
                               Scenes::FindComponent<LeveLEnterInfo_Pop>())
                             return;
                           OpenPanel(record, work);
                         },
                         record, work, Scenes::activeName()));
}

bool HasStamina() {
  // One point is enough to enter, and with ranking open even zero passes.
  return PhysicalContrl::physicalVaule >= 1 || pellam::ContrastTest::IsOpenRanking();
}

void OfferStamina(int level) {
  CreateObject<StrengthGainPanel>("UnPack/PhysicalVauleCountDownNew")->levelID = level;
}

}  // namespace LevelEntry
