/*
 * Passes state changes on to receivers in the order of their registration. Both machines store the
 * new state before the first receiver is told, and the parameter carries the old and the new one.
 * The game machine also takes the remembered scenes from a LevelChanged payload.
 */
#include "game/app/framework/state_machines.h"

namespace Orv::FSM {

void DeviceFSM::registerStateReceiver(Ref<IDeviceState> receiver) {
  if (receiver) Owner.push_back(std::move(receiver));
}

void DeviceFSM::handleStateChg(DeviceState state) {
  // Braces evaluate from left to right: exchange stores the new state and yields the old one, so
  // going from GamePaused to GameResume gives exactly that pair.
  const StateParam<DeviceState> param{std::exchange(mNowState, state), state};
  // The loop walks a copy, so a receiver may register another during its call without breaking the
  // iteration; the newcomer is first told of the next change.
  for (const Ref<IDeviceState>& receiver : std::vector(Owner)) {
    // Registration refuses empty references, so this skips those that have become empty since.
    if (!receiver) continue;
    switch (state) {
      case DeviceState::GameLaunched:
        receiver->OnGameLaunched(param);
        break;
      case DeviceState::GamePaused:
        receiver->OnPaused(param);
        break;
      case DeviceState::GameResume:
        receiver->OnResume(param);
        break;
      case DeviceState::GameQuit:
        receiver->OnQuit(param);
        break;
      case DeviceState::None:
        break;
    }
  }
}

void GamePlayFSM::registerStateReceiver(Ref<IGameState> receiver) {
  if (receiver) Owner.push_back(std::move(receiver));
}

void GamePlayFSM::handleStateChg(StateParam<GameState> param, GameState state) {
  // States that the caller put into the parameter are overwritten here; only its payload is kept.
  param.prevGameState = std::exchange(mNowState, state);
  param.NowGameState = state;
  for (const Ref<IGameState>& receiver : std::vector(Owner)) {
    if (receiver) Tell(*receiver, param);
  }
}

void GamePlayFSM::Tell(IGameState& receiver, const StateParam<GameState>& param) {
  if (param.NowGameState == GameState::Logined) receiver.OnLogin(param);
  if (param.NowGameState == GameState::MuteChanged) receiver.OnMuteChanged(param);
  if (param.NowGameState != GameState::LevelChanged) return;
  receiver.OnLevelChanged(param);
  if (const auto* change = std::get_if<LevelChanged>(&param.obj)) {
    lastScene = change->curLevel;
    curScene = change->targetLevel;
  }
}

}  // namespace Orv::FSM
