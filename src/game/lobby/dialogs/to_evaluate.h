#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"

class ChallengeItem;

// Asks for a rating in the store. Whatever the answer, the player goes on to the entry panel of
// `item`, or else of `level`.
class ToEvaluate : public Component {
 public:
  static constexpr std::array popUplevels = {7, 25, 50, 100};
  static constexpr int kNeverAgain = -1;

  static void Describe(Type<ToEvaluate>& type);

  static Ref<ToEvaluate> Open();
  static void OpenStorePage();

  Ref<ChallengeItem> item;
  int level = 0;

 private:
  void OnCreate() override { mAni->Restart("EvaluationOfpromptAniNew"); }
  void Start() override;
  void SetTheLanguage();
  void OnClickGo();
  void OnClickLater();
  void Continue(bool rated);

  Ref<Text> inviteLanguage;
  Ref<Text> later;
  Ref<Text> rateIt;
  Ref<Button> btn_go;
  Ref<Button> btn_later;
  Ref<Animation> mAni;
};
