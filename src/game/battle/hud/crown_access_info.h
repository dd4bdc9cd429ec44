#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/app/global.h"

// The progress towards a level's crown: a heart that must stay whole on rifle levels, and a row of
// energy pips to fill on shotgun levels.
class CrownAccessInfo : public Component {
 public:
  static void Describe(Type<CrownAccessInfo>& type);

  // Answers the level's weapon type.
  Global::WeaponType Init(int lv);
  void OnShootFinished(Global::WeaponType weaponType, bool isBelleDie);
  // These fly `go` onto the next empty pip, and onto the heart.
  void PlayFlyAnimation(const Ref<SceneObject>& go);
  void PlayFlyTargetLogoAni(const Ref<SceneObject>& go);

  int energyCount = 0;

 private:
  Ref<SceneObject> NextPip() const;
  void OnGetEnergon();
  void ShowWholeHeart();

  Ref<Image> go_heart_red;
  Ref<Image> go_heart_gray;
  Ref<SceneObject> energyParent;
  Ref<SceneObject> go_heart;
  Ref<SceneObject> go_energy;
  Ref<Animation> ani;
  Asset<Sprite> heart_red;
  Asset<Sprite> heart_gray;

  int crownPower = 0;
  bool isDie = false;
};
