#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

// Blinks over the lower half of the screen when the player starts a drag in the upper one.
class TouchTipsManager : public Component {
 public:
  static void Describe(Type<TouchTipsManager>& type);

  void tryShowTips(Vec3 screenTouchPos);
  void interrupt() { bInterrupt = true; }
  // Puts the hint away at once, for a panel that covers the battle.
  void Hide();
  bool isAnimated() const { return blinking.running(); }

  // Runs when the blinking ends after an interrupt. Bind it weakly.
  Action<> doQuitWork;

 private:
  Task Blink();

  // Its parent is the whole hint.
  Ref<Image> touchTipsRect;
  Ref<Text> txtTips;

  TaskHandle blinking;
  bool bInterrupt = false;
};
