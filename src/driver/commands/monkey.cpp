// `monkey N`: random taps, drags and back keys.

#include "driver/commands.h"
#include "driver/find.h"
#include "driver/run.h"
#include "driver/touch.h"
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

}  // namespace driver
