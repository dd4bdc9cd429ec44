#pragma once

#include "engine/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class Top50Controller;

// The prize of the round that has just ended ("Prefabs/UI/RankingRewardPanel"). The round change
// has paid it already; the panel shows what came.
class RankingRewardPanel : public Component {
 public:
  static void Describe(Type<RankingRewardPanel>& type);

  // `dollars` is 0 for a place without a prize.
  void OnInit(int dollars);

 private:
  void OnClickGet();

  Ref<SceneObject> goRewrad;
  Ref<SceneObject> goNoReward;
  Ref<Text> textGolds;
  Ref<Button> btnGet;

  bool hasReward = false;
  int rewardGolds = 0;
};

// Confirms giving up the running attempt for its price ("Prefabs/UI/RankingResetConfirmPanel").
class RankingRestPanel : public Component {
 public:
  static void Describe(Type<RankingRestPanel>& type);

  // The list that opened the panel.
  Ref<Top50Controller> mTop50Ctrl;

 private:
  void Start() override;
  void Update() override;
  void OnClickGet();
  void OnClickClose();

  Ref<Button> btnClose;
  Ref<Button> btnGet;
  Ref<Text> price;
  Ref<Text> timeText;
};
