#pragma once

#include <string>

#include "engine/prelude.h"
#include "engine/ui/ui.h"

class LotteryPanelContrl;

// "PLEASE TRY AGAIN LATER", in the player's language.
std::string NoAdTipText();

// The lottery's free ten cards: an advertisement buys them, and then the button counts down the
// twelve hours until the next.
class LotteryBtnContrl : public Component {
 public:
  static void Describe(Type<LotteryBtnContrl>& type);

  // Whether the wait has begun, or ended, since the button was last drawn.
  void CheckBtnState();
  void OnClickAd();
  // Gives up a pending request and restores the button.
  void CanelAdRequset();

  float interval = 43200;
  bool IsCountDown = false;

 private:
  void Start() override;
  void Update() override { OnCountDown(); }
  void OnCountDown();
  void OnAdComplete();
  void OnAdFailed();
  int Elapsed() const;

  Ref<Button> mButton;
  Ref<SceneObject> goAdIcon;
  Ref<SceneObject> goCountDown;
  Ref<SceneObject> goLoadoing;
  Ref<Text> countDownText;
  Ref<LotteryPanelContrl> lotteryPanelContrl;
};
