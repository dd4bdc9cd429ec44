#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"

class ShootView;

// The rewards of a running battle: the box that an advertisement opens, the trial weapon or gold
// rate that was drawn for the level, and the badges and crosshair that show what is in force.
class RewardInfoContrl : public Component {
 public:
  static void Describe(Type<RewardInfoContrl>& type);

  // Applies what was drawn for this level.
  void OnObtainsTheReward();
  void OnRewardWeapon(int weaponId);
  void OnRewardWeaponNoMoveIcon(int weaponId);
  void OnRewardBuff(int goldRate);
  void LevelItemGoldDouble(int rate, Vec3 position);
  void UseItemAddAttackRange(int range);
  // After a shot.
  void UseItemReduceAttackRange();
  void OnReceiveRewardSpeedCut();
  // The battle is ending.
  void OnSettle();
  static void PauseOr_Start(bool isPause) { Time::SetScale(isPause ? 0 : 1); }

 private:
  enum class Offer { None, Time, Bullets, AttackRange };

  void OnCreate() override;
  void Start() override;
  void Update() override;

  void Init();
  bool isTimed() const;
  bool CanOffer() const;
  void OnClickAD();
  void OpenBox();
  void OnReceive();
  Task Receive();
  Task FlyBallTo(Ref<SceneObject> place);
  Task OnReceiveRewardAttackRange();
  Task CutSpeed();

  Task ShowRewardWeapon(int weaponId);

  void AddGoldRate(const Ref<Image>& badge, const Ref<Image>& other, int rate);
  void ChangeBuffx(const Ref<Image>& badge, int rate);
  void AimCancelHideBuff(bool show);
  void ApplyAttackRange();
  void ReplaceCrossHair();

  Ref<ShootView> view;
  Ref<Image> buff1;
  Ref<Image> buff2;
  Ref<Image> buff1_multiple;
  Ref<Image> buff2_multiple;
  Ref<Image> weapon;
  Ref<Animation> rewardAni;
  Ref<SceneObject> posBuff;
  Ref<SceneObject> posWeapon;
  Ref<SceneObject> go_bullet;
  Ref<SceneObject> go_time;
  Ref<SceneObject> go_attackRange;
  Ref<SceneObject> go_ball;
  Ref<SceneObject> pos_time;
  Ref<SceneObject> pos_bullet;
  Ref<SceneObject> pos_speedCut;
  Ref<SceneObject> rewardBG;
  Ref<Button> btnAD;
  Ref<Button> btn_receive;
  Ref<Animation> getReward;
  Ref<Image> lightCircul;
  Asset<Sprite> sprite_time;
  Asset<Sprite> sprite_bullet;
  Asset<Sprite> sprite_attackRange;
  Asset<Sprite> sprite_x2;
  Asset<Sprite> sprite_x3;
  Asset<Sprite> sprite_x4;
  Asset<Sprite> sprite_x6;
  Asset<Sprite> crosshairCircle;
  Asset<Sprite> crosshairPoint;
  Asset<Sprite> crosshairItemCircle;
  // The first level with the offer, and the seconds between its checks.
  int rewardLevel = 999;
  float flag = 0.5f;

  Offer Type_ = Offer::None;
  float t = 0;
  int totalGoldRate = 1;
  int mUseItemAttackRange = 0;
  bool isLoadedReward = true;
  bool mReceiveADAttackRange = false;
};
