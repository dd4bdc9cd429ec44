/*
 * Shows a stored reward and passes the player's choice on to the entry panel. Either
 * OnExhibitionReward method reads the reward id from the saved record and calls Show, which hides
 * the covered parts, sets the picture and plays the clip. The two buttons then act on
 * enterViewPanel. A reward should be stored before either method is called, since a missing record
 * reads as id 0.
 */
#include "game/rewards/draw/random_reward_exhibition.h"

#include "game/lobby/entry/enter_view_panel.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/rewards/pictures.h"

REGISTER_COMPONENT(RandomRewardExhibition);

void RandomRewardExhibition::Describe(Type<RandomRewardExhibition>& type) {
  type.Field("go_bg", &RandomRewardExhibition::go_bg)
      .Field("go_light", &RandomRewardExhibition::go_light)
      .Field("go_BG_begin", &RandomRewardExhibition::go_BG_begin)
      .Field("ani", &RandomRewardExhibition::ani)
      .Field("reward", &RandomRewardExhibition::reward)
      .Field("buffImg", &RandomRewardExhibition::buffImg)
      .Field("btn_enter", &RandomRewardExhibition::btn_enter)
      .Field("btn_close", &RandomRewardExhibition::btn_close)
      .Field("enterViewPanel", &RandomRewardExhibition::enterViewPanel);
}

void RandomRewardExhibition::Start() {
  btn_enter->onClick.Add(Bind(&RandomRewardExhibition::OnClickEnter));
  btn_close->onClick.Add(Bind(&RandomRewardExhibition::OnClickClose));
}

void RandomRewardExhibition::OnExhibitionReward(int level) {
  const int rewardId = RewardRandomInfo::GetRewardItemID(level);
  Show(RewardRandomInfo::GetRewardType(rewardId) == LotteryResults::RewardBuff ? buffImg : reward,
       rewardId);
}

void RandomRewardExhibition::OnExhibitionReward_stage(int level) {
  // No check of the kind here: GetRewardType would count a stage reward such as 301 as a buff and
  // choose buffImg.
  Show(reward, RewardRandomInfo::GetRewardItemID_stage(level));
}

void RandomRewardExhibition::Show(const Ref<Image>& image, int rewardId) {
  for (const Ref<SceneObject>& covered : {go_bg, go_light, go_BG_begin}) {
    // These three may be left unset in the template; the other references are used unchecked.
    if (covered) covered->SetActive(false);
  }
  ShowPicture(image, WeaponPicture(rewardId));
  ani->Play("RewardExhibitionAni");
}

void RandomRewardExhibition::OnClickEnter() { enterViewPanel->NoPopEnterLevel(); }

// Destroys the object of the entry panel, not the one that holds this component.
void RandomRewardExhibition::OnClickClose() { Destroy(enterViewPanel->object()); }
