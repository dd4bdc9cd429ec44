#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

// One gun of the period in the map's side strip, with the bullets it has left. An empty gun offers
// a refill for a rewarded advertisement.
class DungonOwnWeaponItemCtrl : public Component {
 public:
  static void Describe(Type<DungonOwnWeaponItemCtrl>& type);

  void InitData(int weaponID);
  // Counts the shown bullets up to a full gun.
  void ResetBullets();
  void OnPressBtn();
  void OnAdPlayComplete();
  void SetWeaponLevel(int grade);
  void SetWeaponIcon();
  Vec3 GetLocalPosition() const { return object()->localPosition(); }
  int weaponID() const { return mWeaponID; }
  int shownBullets() const { return bullets; }

  // Where the refill's tip flies to, on the screen; zero for none.
  Vec3 endPos;
  Action<> OnComplete;
  Action<> OnGiveup;

 private:
  void OnCreate() override;
  void ShowCount();
  Task CountUp();

  Ref<SceneObject> BtnLoading;
  Ref<Button> bgBtn;
  Ref<SceneObject> adSprite;
  Ref<SceneObject> bulletSniper;
  Ref<SceneObject> bulletShootgun;
  Ref<Image> weaponIcon;
  Ref<Image> weaponLevel;
  Ref<Text> weaponName;
  Ref<Text> bulletCount;

  int mWeaponID = 0;
  int bullets = 0;
  TaskHandle countUp;
};

// The wait before each step of a count-up of bullets, which slows towards the end.
float BulletCountStepSeconds(int step);
