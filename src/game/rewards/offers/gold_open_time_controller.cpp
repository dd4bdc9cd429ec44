/*
 * Counts down to the moment when a daily offer can be used again and then reports it. OnEnable
 * picks the shorter of the cool-down and the rest of the day, and daojishi ticks it down, hides
 * the object and broadcasts true to the gold panel.
 */
#include "game/rewards/offers/gold_open_time_controller.h"

#include <algorithm>

#include "engine/messaging/event_bus.h"
#include "game/app/util/utils.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/util/utils.h"

using Tool::DayTool;

REGISTER_COMPONENT(GoldOpenTimeController);

void GoldOpenTimeController::Describe(Type<GoldOpenTimeController>& type) {
  type.Field("timerType", &GoldOpenTimeController::timerType)
      .Field("eventType", &GoldOpenTimeController::eventType);
}

void GoldOpenTimeController::OnCreate() { expiredTime = object()->ComponentInChildren<Text>(); }

void GoldOpenTimeController::OnEnable() {
  mLeftTime = Orv::Util::Utils::GetRemainingTimeOfTheDay();
  const int usesLeft = Profile().GetAdsDayUse(timerType);
  if (usesLeft > 0 && CoolDownLeft(usesLeft) < mLeftTime) {
    s_needReset = false;
    mLeftTime = CoolDownLeft(usesLeft);
  }
  s_workCoro = StartTask(daojishi());
}

int GoldOpenTimeController::CoolDownLeft(int usesLeft) const {
  const std::vector<uint16_t>& pauses = DayTool::spaceTimeArray().at(timerType);
  const int used = DayTool::dayPlayCountArray().at(timerType) - usesLeft;
  // With 5 uses a day and 3 left, 2 are used and the second pause applies. Counts beyond the list
  // keep its last pause.
  const int pause = pauses.at(std::clamp<int>(used - 1, 0, pauses.size() - 1));
  // A pause that a clock set far forward has long left behind is over.
  return pellam::data::Saturated(std::max<int64_t>(
      0, Profile().GetAdsDayTime(timerType) + pause - Orv::Util::Utils::GetCurrentTimeUnix()));
}

Task GoldOpenTimeController::daojishi() {
  co_await EndOfFrame();
  // Decremented before the test, so a start value of 0 or 1 ends at once without showing a time.
  while (--mLeftTime > 0) {
    if (expiredTime) expiredTime->SetText(pellam::Utils::ParseTimeSeconds(mLeftTime, true));
    co_await RealSeconds(1);
  }
  object()->SetActive(false);
  EventBus::Broadcast(AdGetGoldPanel::EventName(eventType), true);
  // Skipped once a cool-down has been waited for, since the day's uses are then not yet due for a
  // refill.
  if (s_needReset) Profile().ResetAdDayCount();
}
