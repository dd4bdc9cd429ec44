#pragma once

#include <variant>

#include "game/app/singleton.h"

namespace Orv::FSM {

enum class DeviceState { None = 1, GameLaunched, GamePaused, GameResume, GameQuit };
enum class GameState { None = 1, Logined, Logout, MuteChanged, LevelChanged, Init, ReLogIn };

// A change of scene.
struct LevelChanged {
  std::string curLevel;
  std::string targetLevel;
};

// What a receiver is told. The payload is the change of scene, or the new mute flags.
template <class T>
struct StateParam {
  T prevGameState = T::None;
  T NowGameState = T::None;
  std::variant<std::monostate, LevelChanged, int16_t> obj;
};

// A receiver of the device-state machine.
class IDeviceState {
 public:
  virtual ~IDeviceState() = default;
  virtual void OnGameLaunched(const StateParam<DeviceState>& param) {}
  virtual void OnPaused(const StateParam<DeviceState>& param) {}
  virtual void OnResume(const StateParam<DeviceState>& param) {}
  virtual void OnQuit(const StateParam<DeviceState>& param) {}
};

// A receiver of the game-state machine.
class IGameState {
 public:
  virtual ~IGameState() = default;
  virtual void OnLogin(const StateParam<GameState>& param) {}
  virtual void OnLevelChanged(const StateParam<GameState>& param) {}
  virtual void OnMuteChanged(const StateParam<GameState>& param) {}
};

// Tells its receivers that the application was paused, resumed or is quitting.
class DeviceFSM : public Object, public Singleton<DeviceFSM> {
 public:
  void registerStateReceiver(Ref<IDeviceState> receiver);
  void handleStateChg(DeviceState state);

 private:
  DeviceState mNowState = DeviceState::None;
  std::vector<Ref<IDeviceState>> Owner;
};

// Tells its receivers of changes of scene and of the mute setting, and remembers the scene.
class GamePlayFSM : public Object, public Singleton<GamePlayFSM> {
 public:
  void registerStateReceiver(Ref<IGameState> receiver);
  // `handleStateChg({.obj = int16_t(flags)}, GameState::MuteChanged)`
  void handleStateChg(StateParam<GameState> param, GameState state);

  const std::string& LastScene() const { return lastScene; }
  const std::string& CurScene() const { return curScene; }

 private:
  void Tell(IGameState& receiver, const StateParam<GameState>& param);

  GameState mNowState = GameState::None;
  std::vector<Ref<IGameState>> Owner;
  std::string lastScene;
  std::string curScene = "Splash";
};

}  // namespace Orv::FSM
