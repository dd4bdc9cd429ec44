#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/local/battle_parameters.h"
#include "game/results/settlement/figure_ani_relay.h"

class BattleResultPanel;
class CurrencyAniCtrl;
class ShootView;
class WinOrLosePanel;

// Counts dollars and diamonds up and pays them once, or four times over for an advertisement. It
// ends a timed level ("UnPack/CountDowSettle"), and in the lobby hands out the parachute's coins.
class CountdownSettlement : public Component {
 public:
  static void Describe(Type<CountdownSettlement>& type);

  // One of these sets the amounts, and PalyEnterAni then starts the panel.
  void OnSettleCurrency(Orv::Data::PlayerShootParam param);
  void ThreeStarCurrency(int level);
  void OnSettleRewardCurrency(int rewardDollars, int rewardDiamonds);
  // The same for an unlock panel that closes once the reward is collected.
  void OnSettleReward_Currency(int rewardDollars, int rewardDiamonds, Ref<Component> unlockPanel);
  void PalyEnterAni();

  void PlayfigureAni(float length);

  Ref<ShootView> view;
  // The battle's currency box flies in under `parents`, to where `rectTrans` is.
  Ref<SceneObject> parents;
  Ref<SceneObject> rectTrans;
  // Set by the lobby's screens.
  bool isWinPanel = false;
  // For a reward: runs in the frame that pays it, so that whoever hands it out marks it taken
  // in the same change.
  Action<> onRewardPaid;

 private:
  void OnCreate() override;

  bool inBattle() const { return !isReward && !isWinPanel; }
  void AddBonuses();
  void ShowButtons(bool shown);
  void OnDouble();
  float ShowBadge(const Asset<Sprite>& sprite, float speed);
  void ReceiveCurrency();
  void ReceiveDoubleCurrency();
  void OnAdWatched();
  bool SetCurrency(int multiple);
  void OnReceiveComplete();

  Ref<Text> dollarText;
  Ref<Text> diamondText;
  Ref<Button> clickToReceive;
  Ref<Button> doubleReward;
  Ref<SceneObject> rewardLoading;
  Ref<SceneObject> rewardIcon;
  Ref<Animation> ani;
  Ref<Image> Box;
  Ref<Image> doubleTips;
  Asset<Sprite> buff_1_New;
  Asset<Sprite> buff_2_New;
  Asset<Sprite> buff_4_New;
  Ref<BattleResultPanel> battleResultPanel;
  Ref<WinOrLosePanel> winOrLose;
  Ref<CurrencyAniCtrl> currencyAniCtrl;

  Ref<Component> unlockPanel3D;
  int dollars = 0;
  int diamonds = 0;
  bool isReward = false;
  bool paid = false;
};

// Relays the events of that panel's entry clip.
class FigureAniEvent : public FigureAniRelay {
 public:
  static void Describe(Type<FigureAniEvent>& type);

 private:
  void CountUpIn(float seconds) override { settle->PlayfigureAni(seconds); }

  Ref<CountdownSettlement> settle;
};
