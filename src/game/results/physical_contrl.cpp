/*
 * Keeps the stamina between 0 and full and gives points back as time passes. Init credits the time
 * since the saved stamp, and from then on Update reports the state each frame and starts the
 * CountDown task when a point is missing. Store writes the value to the profile and StartClockAt
 * writes the stamp to the preferences, so both survive a restart. The value and the stamp are
 * static, which lets the static methods work before the component exists.
 */
#include "game/results/physical_contrl.h"

#include <algorithm>
#include <cmath>

#include "engine/system/prefs.h"
#include "game/app/app.h"
#include "game/app/util/utils.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/services/contrast_test.h"

namespace {

constexpr int kFull = Global::physicalStandard;
constexpr int kStaminaTalent = 4;
constexpr int kSecondsPerMinute = 60;

// Empty until the running value has been read from the profile.
Ref<PhysicalContrl> controller;

int64_t Now() { return Orv::Util::Utils::GetCurrentTimeUnix(); }

// A device clock that was set back counts as no time passed, and a stamp from before the clock's
// first second counts from there.
int64_t SecondsOnClock() {
  const int64_t now = Now();
  // With the clock at 1000, a stamp of 1500 gives 0 seconds and a stamp of -50 gives 1000. The
  // lower bound never exceeds now, as std::clamp requires.
  return now - std::clamp<int64_t>(PhysicalContrl::preTimeStamp, std::min<int64_t>(now, 0), now);
}

void StartClockAt(int64_t timestamp) {
  PhysicalContrl::preTimeStamp = timestamp;
  Prefs::SetLong(Global::timeStampChange, timestamp);
}

void Store(int value) {
  PhysicalContrl::physicalVaule = std::clamp(value, 0, kFull);
  Profile().SetHp(PhysicalContrl::physicalVaule);
}

// The very first level is played before the lobby has started the controller.
int RunningValue() { return controller ? PhysicalContrl::physicalVaule : Profile().hp(); }

void ForgetStamina() { PhysicalContrl::physicalVaule = PhysicalContrl::preTimeStamp = 0; }

}  // namespace

REGISTER_COMPONENT(PhysicalContrl);
REGISTER_FRAME_STEP(Phase::Reset, 0, ForgetStamina);

[[maybe_unused]] static const bool kKeepsStamina = Global::keepStamina.Install(
    [](const Ref<SceneObject>& boot) { boot->GetOrAddComponent<PhysicalContrl>(); });

void PhysicalContrl::TakePoint() {
  // Checked before Store lowers the value. If a point was missing already, the interval in
  // progress keeps its start.
  if (RunningValue() >= kFull) StartClockAt(Now());
  Store(Profile().hp() - 1);
}

void PhysicalContrl::ForfeitPoint() { Store(RunningValue() - 1); }

void PhysicalContrl::Refill() {
  Store(kFull);
  StartClockAt(Now());
}

int PhysicalContrl::intervals() const {
  const int level =
      pellam::ContrastTest::AddDungeonExpedition() ? Profile().GetTalentSkills(kStaminaTalent) : 0;
  if (level < 1) return times;
  // A talent level of 5 with a parameter of 5 saves a quarter, which turns 1800 seconds into 1350.
  // The result is at least 1, because callers divide by it.
  const float saved = static_cast<float>(level) * static_cast<float>(mIncreaseParam) * 0.01f;
  return std::max(1, static_cast<int>(std::ceil(std::max(0.0f, 1 - saved) * times)));
}

void PhysicalContrl::Start() {
  if (const auto talent = Tables().GetTalentByID(kStaminaTalent))
    mIncreaseParam = talent->increaseParam;
  Init();
}

void PhysicalContrl::Init() {
  controller = this;
  preTimeStamp = Prefs::GetLong(Global::timeStampChange, Now());
  // With 1800-second intervals and 4000 seconds gone, two points return, the stamp moves on by
  // 3600 seconds and 400 seconds stay on the clock.
  const int64_t regained = SecondsOnClock() / intervals();
  const int stored = std::max(0, Profile().hp());
  if (stored + regained >= kFull) {
    Refill();
    return;
  }
  // What is left of an interval still counts towards the next point.
  StartClockAt(preTimeStamp + regained * intervals());
  Store(stored + static_cast<int>(regained));
}

void PhysicalContrl::Update() {
  // Set before SetPhysicalVaule, which reads it to decide whether a count-down is needed.
  isShow = physicalVaule < kFull;
  SetPhysicalVaule();
  OnChange(physicalVaule, countDown_text, isShow);
}

void PhysicalContrl::SetPhysicalVaule() {
  if (isCountDown || !isShow) return;
  // With 400 of 1800 seconds gone, the count starts at 1400 and shows "23:20".
  StartTask(CountDown(intervals() - static_cast<int>(SecondsOnClock() % intervals())));
}

Task PhysicalContrl::CountDown(int seconds) {
  isCountDown = true;
  do {
    // The loop also ends early when Refill fills the store meanwhile; Store then cuts off the
    // extra point.
    for (; seconds > 0 && physicalVaule < kFull; --seconds) {
      countDown_text =
          Format("{0:D2}:{1:D2}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
      co_await Seconds(1);
    }
    StartClockAt(Now());
    Store(physicalVaule + 1);
    seconds = intervals();
  } while (physicalVaule < kFull);
  isShow = false;
  // Set during the whole run so that no second count-down starts; clearing it lets Update begin
  // one after the next loss.
  isCountDown = false;
}
