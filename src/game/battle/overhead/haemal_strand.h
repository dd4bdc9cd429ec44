#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "game/battle/port/target_bars.h"

// A shield bar: a row of segments, of which each hit empties one. The last one bursts.
class HaemalStrandInfo : public Component {
 public:
  static void Describe(Type<HaemalStrandInfo>& type);

  void OnInit(int life);
  // With the life that is left.
  void OnBeingHit(int mCurrHp);

 private:
  void OnInitHaemalStrand(int count);
  void Burst();

  Ref<SceneObject> mContentBG;
  // The first child of each has the image that empties.
  std::vector<Ref<SceneObject>> mTrans;
  float spacing = 16;
  Ref<SceneObject> goFX;
  Ref<SceneObject> shield;
  Ref<Animation> ani;
};

// On a target's model: gives it a shield bar and keeps the bar above it.
class RoleHaemalStrandCtrl : public Component, public ShieldBar {
 public:
  static void Describe(Type<RoleHaemalStrandCtrl>& type);

  void Init(int life) override;
  void OnBeingHit(int mCurrHp) override;

 private:
  void LateUpdate() override;
  void OnDestroy() override { Destroy(hPTrans); }

  // The bar takes its x and z from the first, and its height from the second.
  Ref<SceneObject> haemalStrandPos;
  Ref<SceneObject> bonePoint;

  Ref<SceneObject> hPTrans;
  Ref<HaemalStrandInfo> haemalStrandInfo;
};
