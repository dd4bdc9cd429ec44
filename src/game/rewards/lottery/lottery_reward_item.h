#pragma once

#include <vector>

#include "engine/anim/animation.h"
#include "engine/math/curve.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

class UIGetLotteryReward;

// One card of the lottery's result screen. It pays its reward the moment it is filled, and once
// more when an advertisement doubles it.
class LotteryRewardItem : public Component {
 public:
  static constexpr int goldCount = 300;

  static void Describe(Type<LotteryRewardItem>& type);

  // A card of a RewardDatas row.
  void OnInit(int rewardId);
  // A card of dollars, for a draw that found too few rows.
  void InitByOther();
  // Shows the card after the delay and flies it to `targetPos`: in to its place, or away.
  void OnFly(Vec3 targetPos, float delayTime, bool isEnter,
             Action<Ref<LotteryRewardItem>> callBack);
  // Shows the card in its place after the delay.
  void OnShow(float delayTime, Action<Ref<LotteryRewardItem>> callBack);
  // Pays once more and shakes the card, whose count doubles at the shake's event.
  void OnAdDouble(Action<> callBack);
  void PlayDoubleAnimation();

  Ref<UIGetLotteryReward> uiGetReward;
  float totalTime = 0.5f;

 private:
  void OnDestroy() override;

  // Pays the fragments of a row, within what completes them.
  static void Grant(int rewardId);
  Task OnFlyToTargetPos(Vec3 mTargetPos, bool isEnter, Action<Ref<LotteryRewardItem>> callback);
  void Revealed(Action<Ref<LotteryRewardItem>> callback);
  Vec3 Canvas2World(Vec3 mPos) const;

  int rewardId = 0;
  bool isOther = false;
  Ref<Image> iconWeapon;
  Ref<Image> iconMate;
  Ref<Image> iconGold;
  Ref<Image> levelImg;
  std::vector<Asset<Sprite>> gradeImgs;
  Ref<Text> textName;
  Ref<Text> textCount;
  Ref<Text> textGoldCount;
  int curRewardCount = 0;
  Action<> doJob;
  Curve animationCurve;
  float multiply = 0.03f;
  Ref<ParticleSystem> mParticle;
  TimerHandle cor;
  Tween ltdRot;
  Tween ltdScale;
};
