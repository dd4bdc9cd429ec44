#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/rewards/draw/reward_random_info.h"

class RewardItemRollCtrl;

// The draw on a level-entry panel (the template "rewards/random_draw"): a strip of prizes rolls and
// stops on a weapon to borrow or a coin buff. Nothing is stored until the roll has ended, which
// "CLOSE_ROLL_ANIMATION" announces.
class RandomDrawManager : public Component {
 public:
  static void Describe(Type<RandomDrawManager>& type);

  // These prepare the draw of a level or stage that has no reward yet.
  void SetExhibitionInfo(int levelID);
  void SetExhibitionInfo_stage(int stageID);

  // The roll. While it runs, a further call does nothing.
  void PlayRandomAni();
  // Says that the draw is still locked.
  void PlayTipAni();
  // On the level that unlocks the draw, points at its button; later, says that it takes an
  // advertisement.
  void PlayEnterAni(int level, int getAwardLevel);

  // These show a stored reward in the draw's place.
  void OnHaveBeenRewarded(LotteryResults result, int rewardID);
  void OnHaveBeenRewarded_stage(int rewardID);

  // The entry panel listens to it.
  Ref<Button> btn_AD;

 private:
  void OnDestroy() override;
  void Validate() const override;

  void StopRoll();
  void OnClickRewardAd();
  void ShowPrize(int rewardID, bool isBuff);
  void ShowStoredReward();

  std::vector<Ref<RewardItemRollCtrl>> rewardRollList;
  Ref<Animation> randomAni;
  Ref<Animation> ani;
  Ref<SceneObject> rewardDisplay;
  Ref<Image> rewardImg;
  Ref<Image> buffImg;
  Ref<SceneObject> go_Hand;
  Ref<SceneObject> adTip;

  int level = 0;
  int stageLevel = 0;
  // Where the roll stops; 0 if no draw could be prepared.
  int rewardItemId = 0;
  bool rolling = false;
};
