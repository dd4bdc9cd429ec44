/*
 * Counts down in Update and calls the action whenever the timer runs out, at most once a frame.
 * The object is destroyed on the frame after the last call.
 */
#include "game/creatures/scenery/continuous_attack_script.h"

REGISTER_COMPONENT(ContinuousAttackScript);

void ContinuousAttackScript::SetData(int count, float interval, bool applyTimeScale,
                                     Action<> action) {
  maxCount = count;
  intervalTime = interval;
  isApplyTimeScale = applyTimeScale;
  callAction = std::move(action);
}

void ContinuousAttackScript::ResetData() {
  s_timer = 0;
  s_currentCount = 0;
  // This undoes the choice made in SetData, so a caller that wants real time has to call SetData
  // afterwards.
  isApplyTimeScale = true;
}

void ContinuousAttackScript::Update() {
  if (s_currentCount >= maxCount) return Destroy(object());
  s_timer -= isApplyTimeScale ? Time::delta() : Time::realDelta();
  if (s_timer > 0) return;
  ++s_currentCount;
  s_timer = intervalTime;
  callAction();
}
