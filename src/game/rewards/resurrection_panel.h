#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

// Offers a few more bullets for an advertisement when a level is about to be lost. It lies hidden
// in the battle's root panel, and the targets stand still while it shows.
class ResurrectionPanel : public Component {
 public:
  static constexpr int countDownTime = 10;

  static void Describe(Type<ResurrectionPanel>& type);

  // What follows a watched advertisement, and what follows giving up.
  void OnFail(Action<> onRevived, Action<> onGivenUp);
  void OnShow();

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void ShowTimeLeft();
  void PlayMotivationalAds();
  void Revive();
  void OnClose();

  Ref<Button> close;
  Ref<Button> playAD;
  Ref<SceneObject> btnFlagPlay;
  Ref<SceneObject> btnFlagLoading;
  Ref<Text> countDown;
  Ref<Image> targetImage;

  Action<> OnPlayAD;
  Action<> Quit;
  float timer = 0;
  bool s_isWork = false;
};
