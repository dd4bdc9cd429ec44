#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/local/battle_parameters.h"
#include "game/results/screen/battle_result_item.h"
#include "game/results/screen/reward_path.h"

class CountdownSettlement;

// The lobby's screen after a level ("UnPack/BattleResultPanel"): the path through the current ten
// levels with its reward at the end, the keys, the parachute, and the way to the next level.
class BattleResultPanel : public Component {
 public:
  static void Describe(Type<BattleResultPanel>& type);

  // `tryMore` plays the same level again.
  void ShowWinOrLose(Orv::Data::PlayerShootParam param, Action<> tryMore);
  // Shows the dollar balance anew.
  void SetCurrency();

  // The preview of the path's weapon. Panels that open over this screen hide it meanwhile.
  Ref<SceneObject> curWeapon;

 private:
  void OnCreate() override;

  bool won() const { return ShootParam.winLose == Orv::Data::WinOrLose::Win; }
  Vec3 DotPos(int dot) const;
  void SetUpPath();
  void CreateItem(SettleRewardType kind, bool done);
  void CreateWeapon();
  void MovePosItemTo(int dot);
  void ShowKeys();
  void PlayParachuteAni();

  Task HandOutRewards();
  Task RewardAnim();
  Task KeysAnim(Vec3 from);
  Task ArrowAnim();
  void GrantWeapon();
  void OpenRewardBox();
  void HideWeapon();

  void AttachWonButtons();
  void EnterLevelOnClick();
  void Replay();
  void BackBtnOnClick();
  void OnClickReward();
  void LevelSwitch(int level);
  void Leave();

  Ref<SceneObject> WinState;
  Ref<SceneObject> FailState;
  Ref<Text> TxtDollar;
  Ref<Text> TxtFailScore;
  // Child 0 is the start, and the others are the levels. The labels number the levels.
  Ref<SceneObject> Dots;
  Ref<SceneObject> DotLabels;
  // Child i joins dot i to the next.
  Ref<SceneObject> linePoint;
  Ref<SceneObject> goPath;
  Ref<SceneObject> Container;
  Ref<SceneObject> WeaponStand;
  Ref<SceneObject> PosItem;
  Ref<SceneObject> Keys;
  Ref<SceneObject> KeyImg;
  Ref<SceneObject> KeyContainer;
  Ref<SceneObject> Arrows;
  Ref<SceneObject> Slot;
  Ref<CountdownSettlement> Settle;
  Ref<Button> BtnNext;
  Ref<Button> BtnReplay;
  Ref<Button> BtnChallenge;
  Ref<Button> BtnReward;
  Ref<Button> BtnFailHome;
  Ref<Button> BtnFailReplay;
  Ref<Animation> WinAnim;

  Orv::Data::PlayerShootParam ShootParam;
  Action<> DoJob;
  RewardPath path;
  std::vector<Ref<BattleResultItem>> Items;
  // The weapon that the preview shows, or 0.
  int weaponId = 0;
};
