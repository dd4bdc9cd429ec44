// `monkey N`: random taps, drags and back keys. `fuzz N`: random inputs of every kind, to run
// under the sanitizers: the monkey's touches and keys, jumps of the clock, every answer of the
// advertisements and the store, and any level started from the lobby while no panel covers it.

#include "desktop/services/local_sdk.h"
#include "desktop/services/local_store.h"
#include "driver/battle.h"
#include "driver/commands.h"
#include "driver/find.h"
#include "driver/run.h"
#include "driver/touch.h"
#include "engine/system/wall_clock.h"
#include "engine/ui/pointer.h"
#include "game/data/profile/player.h"
#include "game/lobby/ui_manager.h"
#include "game/results/physical_contrl.h"

namespace driver {
namespace {

constexpr int kLongestPauseFrames = 12;
constexpr float kLongestDragSeconds = 1.5f;

// In percent. The rest are taps anywhere.
constexpr int kBackKeys = 2;
constexpr int kDrags = 23;
constexpr int kButtonTaps = 35;

bool ConfirmsQuit(Vec2 point) {
  const Ref<SceneObject> receiver = Ui::ReceiverAt(point);
  return receiver && PlainPath(*receiver).ends_with("Card/Quit");
}

// With a source of its own, the monkey does not disturb the game's chance.
class Monkey {
 public:
  void Act() {
    const int roll = chance.Range(0, 100);
    if (roll < kBackKeys) return PressBack();
    const bool drags = roll < kBackKeys + kDrags;
    const bool aims = !drags && roll < kBackKeys + kDrags + kButtonTaps;
    const Vec2 point = aims ? SomeButton() : Anywhere();
    Log::Info("monkey: {0} at {1}", drags ? "drag" : "tap", Describe(point));
    if (ConfirmsQuit(point)) return;
    drags ? Drag(point, Lerp(point, Anywhere(), chance.Value()),
                 chance.Range(0.0f, kLongestDragSeconds))
          : TapAt(point);
  }

  void Pause() { Run::current().Frames(chance.Range(0, kLongestPauseFrames)); }

 private:
  static std::string Describe(Vec2 point) {
    const Ref<SceneObject> receiver = Ui::ReceiverAt(point);
    return receiver ? PlainPath(*receiver) : ToString(point);
  }

  Vec2 Anywhere() { return Screen::size() * Vec2{chance.Value(), chance.Value()}; }

  Vec2 SomeButton() {
    const std::vector<Ref<SceneObject>> buttons = Ui::ReachableControls();
    return buttons.empty()
               ? Anywhere()
               : Ui::ScreenCentre(buttons[chance.Range(0, static_cast<int>(buttons.size()))]);
  }

  RandomSource chance{Run::current().options().seed + Time::frame()};
};

void CheckBalances() {
  const pellam::Player& profile = Profile();
  if (std::min({profile.dollars(), profile.coins(), profile.diamonds(), UIManager::TempCoins(),
                PhysicalContrl::physicalVaule}) < 0) {
    throw ScriptError("a balance has fallen below zero");
  }
}

// Near, far, back, and past the ends of the clock's usual range.
constexpr std::array kClockJumps = {30.0,      -30.0,       3'600.0,      -3'600.0, 86'400.0,
                                    -86'400.0, 2'592'000.0, -2'592'000.0, 4e8,      -4e8,
                                    4e9,       -4e9,        1e12};
constexpr int kLevels = 500;

// In percent. The rest are the monkey's.
constexpr int kClockJumpShare = 3;
constexpr int kAdAnswerShare = 3;
constexpr int kStoreAnswerShare = 3;
constexpr int kLevelShare = 2;

// No panel lies over the lobby's map, which would wait for a touch before a level could load.
bool LobbyUncovered() {
  const Ref<SceneObject> receiver = Ui::ReceiverAt(Screen::centre());
  return receiver && PlainPath(*receiver).starts_with("GameRootNew/Hub/");
}

// Any of the service's modes, which are numbered from 0 on.
template <class Service>
void AnswerAnyhow(RandomSource& chance, std::string_view service) {
  using Mode = Service::Mode;
  int modes = 0;
  while (!EnumName(static_cast<Mode>(modes)).empty()) ++modes;
  Service::mode = static_cast<Mode>(chance.Range(0, modes));
  Log::Info("fuzz: {0} answers {1}", service, EnumName(Service::mode));
}

void FuzzCommand(const Arguments& arguments) {
  Monkey monkey;
  RandomSource chance{Run::current().options().seed * 7919 + Time::frame()};
  for (int left = arguments.Integer(0); left > 0; --left) {
    int roll = chance.Range(0, 100);
    if ((roll -= kClockJumpShare) < 0) {
      const double jump = kClockJumps[chance.Range(0, static_cast<int>(kClockJumps.size()))];
      Log::Info("fuzz: the clock jumps {0} s", jump);
      WallClock::Shift(jump);
    } else if ((roll -= kAdAnswerShare) < 0) {
      AnswerAnyhow<desktop::LocalSdk>(chance, "the advertising SDK");
    } else if ((roll -= kStoreAnswerShare) < 0) {
      AnswerAnyhow<desktop::LocalStore>(chance, "the store");
    } else if ((roll -= kLevelShare) < 0 && InLobby() && LobbyUncovered()) {
      const int level = chance.Range(1, kLevels + 1);
      Log::Info("fuzz: level {0}", level);
      LoadLevel(level);
    } else {
      monkey.Act();
      monkey.Pause();
    }
    CheckBalances();
  }
}

void MonkeyCommand(const Arguments& arguments) {
  Monkey monkey;
  for (int left = arguments.Integer(0); left > 0; --left) {
    monkey.Act();
    monkey.Pause();
    CheckBalances();
  }
}

}  // namespace

REGISTER_COMMAND("monkey", MonkeyCommand);
REGISTER_COMMAND("fuzz", FuzzCommand);

}  // namespace driver
