#pragma once

#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "game/data/util/day_tool.h"
#include "game/rewards/offers/ad_get_gold_panel.h"

// Whenever its object is shown, counts down to the next use of a daily offer: the end of the
// cool-down, or midnight if no uses are left. Then it hides the object and sends its event.
class GoldOpenTimeController : public Component {
 public:
  static void Describe(Type<GoldOpenTimeController>& type);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { s_workCoro.Stop(); }

  int CoolDownLeft(int usesLeft) const;
  Task daojishi();

  Tool::DayKey timerType = Tool::DayKey::GetGoldFree;
  AdGetGoldPanel::TimerEventType eventType = AdGetGoldPanel::TimerEventType::FreeGold;

  // The first text on or below the object.
  Ref<Text> expiredTime;
  int mLeftTime = 0;
  TaskHandle s_workCoro;
  // Whether it has only ever waited for midnight, when the day's uses are refilled.
  bool s_needReset = true;
};
