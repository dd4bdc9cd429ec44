#pragma once

#include "game/app/framework/state_machines.h"
#include "game/app/hook.h"

// Chooses the music or the ambience when the scene or the mute setting changes.
class BGMusic : public Component, public Orv::FSM::IGameState {
 public:
  void OnLevelChanged(const Orv::FSM::StateParam<Orv::FSM::GameState>& param) override;
  void OnMuteChanged(const Orv::FSM::StateParam<Orv::FSM::GameState>& param) override;

  // Lets go of the battle field that the battle keeps across scene loads, as the lobby or the
  // results scene comes.
  static inline Hook<void()> freeStage{"BGMusic::freeStage"};
};
