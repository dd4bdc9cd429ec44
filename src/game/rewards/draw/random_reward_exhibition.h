#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"

class EnterViewPanel;

// Shows the reward already drawn for a level in its entry panel's place, with buttons to enter the
// level or close the panel (the template "rewards/reward_exhibition").
class RandomRewardExhibition : public Component {
 public:
  static void Describe(Type<RandomRewardExhibition>& type);

  void OnExhibitionReward(int level);
  void OnExhibitionReward_stage(int level);

 private:
  void Start() override;
  void Show(const Ref<Image>& image, int rewardId);
  void OnClickEnter();
  void OnClickClose();

  Ref<SceneObject> go_bg;
  Ref<SceneObject> go_light;
  Ref<SceneObject> go_BG_begin;
  Ref<Animation> ani;
  Ref<Image> reward;
  Ref<Image> buffImg;
  Ref<Button> btn_enter;
  Ref<Button> btn_close;
  Ref<EnterViewPanel> enterViewPanel;
};
