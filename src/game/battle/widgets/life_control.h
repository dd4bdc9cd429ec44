#pragma once

#include "engine/prelude.h"
#include "engine/ui/button.h"

// Presses a panel's close button once the panel has shown for a while.
class LifeControl : public Component {
 public:
  static void Describe(Type<LifeControl>& type);

 private:
  void OnEnable() override { StartTask(CountDown()); }
  void OnDisable() override { StopTasks(); }
  Task CountDown();

  float lifeTime = 2;
  Ref<Button> closeButton;
};
