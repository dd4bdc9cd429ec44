#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/results/settlement/figure_ani_relay.h"

class ChallengeItem;

// Collects a gift of dollars and diamonds straight into the profile, and then asks for a rating.
class UISettle : public Component {
 public:
  static void Describe(Type<UISettle>& type);

  void OnSettleRewardCurrency(int giftDollars, int giftDiamonds);
  // Answers the length of the entry clip.
  float PalyEnterAni();
  void PlayfigureAni(float length);

  // Set by the gift panel: where the rating prompt leads on to.
  Ref<ChallengeItem> item;
  int level = 0;

 private:
  void OnCreate() override;
  void ReceiveCurrency();

  Ref<Text> dollarText;
  Ref<Text> diamondText;
  Ref<Button> clickToReceive;
  Ref<Animation> ani;
  Ref<Image> Box;
  // Goes once the gift is collected.
  Ref<SceneObject> parents;

  int dollars = 0;
  int diamonds = 0;
};

// Relays the events of the gift's entry clip.
class FigureAniEventNew : public FigureAniRelay {
 public:
  static void Describe(Type<FigureAniEventNew>& type);

 private:
  void CountUpIn(float seconds) override { settle->PlayfigureAni(seconds); }

  Ref<UISettle> settle;
};
