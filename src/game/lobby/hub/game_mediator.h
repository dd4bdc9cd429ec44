#pragma once

#include "engine/messaging/event_bus.h"

#include "engine/messaging/facade.h"
#include "engine/prelude.h"
#include "game/app/sound/mute_type.h"
#include "game/lobby/entry/level_entry.h"

class GameView;

// Answers "ready", which every road back to the lobby sends: it records a won battle and opens its
// result, or else shows the level map.
class GameMediator : public Mediator {
 public:
  // Carries the new Orv::Sound::MuteType.
  static constexpr EventName<Orv::Sound::MuteType> kMuteChanged{"MuteSettingChanged"};

  GameMediator(std::string mediatorName, Ref<SceneObject> viewComponent);

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const Notification& notification) override;

  // Starts the last level again.
  static void enterLevel();
  static void DoJobPractice(int stageId);

  static Orv::Sound::MuteType muteSetting();
  // These toggle, and answer the new setting.
  static Orv::Sound::MuteType SwitchBgm() { return checkMuteFlag(Orv::Sound::MuteType::BG); }
  static Orv::Sound::MuteType SwitchSound() {
    return checkMuteFlag(Orv::Sound::MuteType::SoundEff);
  }

 private:
  // The levels of the map, in order.
  static std::vector<StageWrapperData> InitLevel();
  static Orv::Sound::MuteType checkMuteFlag(Orv::Sound::MuteType flag);
  static void RecordBattle();
  void showWinOrLose();
  void ShowLevels();

  Ref<GameView> view;
};
