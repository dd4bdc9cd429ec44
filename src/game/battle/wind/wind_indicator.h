#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

// Announces each new wind in the middle of the screen, then rests small at its edge.
class UIWind_Indicator : public Component {
 public:
  enum class UIState { None, ChangeWind, DisableWind };

  static void Describe(Type<UIWind_Indicator>& type);

  void OnInit() { object()->SetActive(false); }
  void showWindUI(Vec3 windVec, Vec3 windVecWithBuff);
  // The same, but it leaves a running change alone.
  void showRemoveWindUI(Vec3 windVec, Vec3 windVecWithBuff);
  void DisableWind();

  Ref<SceneObject> content;

 private:
  void OnDestroy() override;
  bool Show(Vec3 wind, Vec3 buffed);
  Task FadeIn();
  void FadeOut();
  void Rest();

  Ref<Text> txt_WindNum;
  Ref<Text> windChange;
  Ref<Image> img_Indicator;
  Ref<SceneObject> anchor;
  Ref<SceneObject> anchorInd;
  Ref<SceneObject> windInitPos;
  Ref<Animation> mAnimation;
  float t_fadeOut = 0.1f;
  UIState mState = UIState::None;
  Tween change;
  Tween ltd;
  Tween ltdRemoveWind;
};
