#pragma once

#include "engine/anim/animation.h"
#include "game/results/settlement/level_settlement.h"

// The end of a level won with one to three stars ("UnPack/SettlePanelOfWinNew").
class GameWinSettle : public LevelSettlement {
 public:
  static void Describe(Type<GameWinSettle>& type);

  void SettleAniPlay(Orv::Data::PlayerShootParam param, Action<> callBack);

  // A plainer ending: an interstitial if one is due, and a count in five steps.
  void OnSettle(Action<> callBack);
  Task Change(int vaule, Action<> callBack);

 private:
  void OnCreate() override;
  Ref<Text> coinCounter() const override { return acquireDollars; }

  int starCount() const;
  void CountBulletsDown();
  void LightStar(int number, const Ref<SceneObject>& slot);

  // Events of the settlement clip.
  void OnSettleStart();
  void OnScoreShow();
  void PlayFigureAni();
  void SettleAniEventCopper() { LightStar(1, star_1); }
  void SettleAniEventSilver() { LightStar(2, star_2); }
  void SettleAniEventGlod() { LightStar(3, star_3); }

  Ref<SceneObject> star_1;
  Ref<SceneObject> star_2;
  Ref<SceneObject> star_3;
  // What shows with the stars, three objects to each.
  std::vector<Ref<SceneObject>> list;
  Ref<Text> score;
  Ref<Text> currScore;
  Ref<Text> acquireDollars;
  Ref<SceneObject> m_residueBullets;
  Ref<Animation> animation;
  // Replayed as each star lands.
  Ref<Animation> ani;
};
