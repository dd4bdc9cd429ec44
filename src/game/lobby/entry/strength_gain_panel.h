#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

class PhysicalContrl;

// Takes the entry panel's place when there is no stamina left. It counts down to the next point,
// offers a refill for an advertisement, and leads back to the level.
class StrengthGainPanel : public Component {
 public:
  static void Describe(Type<StrengthGainPanel>& type);

  int levelID = 0;

 private:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;
  void OnCountDown(int value, const std::string& countDown, bool isShow);
  void OnClickPLay();
  void OnClickClose();
  void Refill();

  Ref<Button> btnClose;
  Ref<Button> btnPlay;
  Ref<Text> countDownText;
  Ref<Text> physicalVaule;
  Ref<SceneObject> btnFlagPlay;
  Ref<SceneObject> btnFlagLoading;
  Ref<PhysicalContrl> mPhyValueCtrl;
};
