#pragma once

#include "engine/prelude.h"

// Calls an action a number of times at an interval, and then destroys its object.
class ContinuousAttackScript : public Component {
 public:
  void SetData(int count, float interval, bool applyTimeScale, Action<> action);
  // The first call then comes with the next frame.
  void ResetData();

 private:
  void Update() override;

  int maxCount = 0;
  int s_currentCount = 0;
  float intervalTime = 0;
  float s_timer = 0;
  bool isApplyTimeScale = true;
  Action<> callAction;
};
