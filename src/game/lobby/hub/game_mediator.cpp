/*
 * Chooses what the lobby shows when it is ready, starts levels and flips the sound settings. The
 * choice rests on the shoot phase in PlayerProxy: None fills the map, and any other phase has its
 * battle dealt with first. A win is recorded before its result opens, while a loss goes on to the
 * map. Starting levels and switching sounds are static, so the view can keep them as callbacks
 * without holding the mediator.
 */
#include "game/lobby/hub/game_mediator.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/framework/kiln_facade.h"
#include "game/app/framework/mediator_plug.h"
#include "game/app/framework/state_machines.h"
#include "game/data/local/player_proxy.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/hub/game_view.h"
#include "game/modes/tasks/task_manager.h"
#include "game/services/ads/ad_perception.h"

using Orv::Data::PlayerProxy;
using Orv::Sound::MuteType;
using pellam::UIEnum;

REGISTER_MEDIATOR(Game, GameMediator);

GameMediator::GameMediator(std::string mediatorName, Ref<SceneObject> viewComponent)
    : Mediator(std::move(mediatorName), viewComponent),
      view(viewComponent->GetComponent<GameView>()) {
  // The object must carry a GameView, because it is used at once to connect the sound switches.
  view->registerMediator();
}

std::vector<std::string> GameMediator::ListNotificationInterests() const {
  return {OrvCore::EventsEnum::LOBBY_READY};
}

void GameMediator::HandleNotification(const Notification& notification) {
  if (notification.name != OrvCore::EventsEnum::LOBBY_READY) return;
  if (PlayerProxy::instance().shootParam().phase == Orv::Data::ShootPhase::None) {
    ShowLevels();
  } else {
    showWinOrLose();
  }
}

void GameMediator::showWinOrLose() {
  PlayerProxy& proxy = PlayerProxy::instance();
  if (proxy.shootParam().winLose != Orv::Data::WinOrLose::Win) {
    // A lost battle has had its screen already.
    proxy.changeParam(proxy.param().gameType);
    // Listeners hear Failure first and then Level, which ShowLevels sends.
    EventBus::Broadcast(pellam::kUIOpen, UIEnum::Failure);
    return ShowLevels();
  }
  // The view copies the shoot result after this step, so recording must leave that result in
  // place. The tasks below also read the highest level only afterwards.
  RecordBattle();
  EventBus::Broadcast(pellam::kBattleEnd, proxy.param().choosenFieldID);
  view->showWinOrlose(&GameMediator::enterLevel);
  TaskManager::Instance().Init(proxy.maxlevel());
  EventBus::Broadcast(pellam::kUIOpen, UIEnum::Vectory);
}

// Tasks take increments, so the totals are counted on both sides of changeParam. If the stars go
// from 30 to 32, the task gets 2; unchanged totals give 0.
void GameMediator::RecordBattle() {
  int crownsBefore = 0, starsBefore = 0, crowns = 0, stars = 0;
  TaskManager::CaculateCount(crownsBefore, starsBefore);
  PlayerProxy::instance().changeParam(PlayerProxy::instance().param().gameType);
  TaskManager::CaculateCount(crowns, stars);
  TaskManager::Instance().UpdateTaskPrograss(TaskManager::TaskConditionType::StarNum,
                                             stars - starsBefore);
  TaskManager::Instance().UpdateTaskPrograss(TaskManager::TaskConditionType::CrownNum,
                                             crowns - crownsBefore);
}

void GameMediator::ShowLevels() {
  view->showLevels(InitLevel(), LevelEntry::worker);
  EventBus::Broadcast(pellam::kUIOpen, UIEnum::Level);
}

std::vector<StageWrapperData> GameMediator::InitLevel() {
  std::vector<StageWrapperData> allChallenges;
  for (const pellam::ChallengeDataDefine& challenge : Tables().ChallengeData) {
    // A challenge without a level entry, or with another game type, is left out. The rest keep the
    // table's order.
    const auto level = Tables().GetLevelByID(challenge.ID);
    if (level && level->gameType == static_cast<int>(Global::GameType::Common)) {
      allChallenges.push_back(LevelEntry::RecordOf(challenge.ID));
    }
  }
  return allChallenges;
}

void GameMediator::enterLevel() {
  const int listed = static_cast<int>(InitLevel().size());
  // Caps the chosen ID at the number of listed levels: with 50 listed, 51 starts level 50. This
  // relies on the IDs running from 1 without gaps.
  LevelEntry::Start({.level = std::min(PlayerProxy::instance().param().choosenFieldID, listed)});
}

void GameMediator::DoJobPractice(int stageId) {
  LevelEntry::Start({.level = stageId, .type = GameType::ActualCombat});
}

MuteType GameMediator::muteSetting() {
  return Orv::Sound::MuteTypeCls::FromStored(PlayerProxy::instance().MuteType());
}

// Flips one flag and keeps the other, despite its name. With only BG muted, passing SoundEff mutes
// both, and passing it again leaves BG muted.
MuteType GameMediator::checkMuteFlag(MuteType flag) {
  namespace Bits = Orv::Sound::MuteTypeCls;
  const MuteType before = muteSetting();
  const MuteType mute =
      Bits::check(before, flag) ? Bits::clear(before, flag) : Bits::set(before, flag);
  // Stored before anyone is told, so a listener that calls muteSetting gets the new value.
  PlayerProxy::instance().SetMuteType(static_cast<int16_t>(mute));
  PlayerProxy::instance().asyncSave({});
  // Only a change of the music goes to the state machine, and it carries the whole setting, not
  // just the BG flag.
  if (flag == MuteType::BG) {
    Orv::FSM::GamePlayFSM::Instance().handleStateChg({.obj = static_cast<int16_t>(mute)},
                                                     Orv::FSM::GameState::MuteChanged);
  }
  EventBus::Broadcast(kMuteChanged, mute);
  return mute;
}
