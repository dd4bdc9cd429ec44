#pragma once

#include "engine/messaging/event_bus.h"

#include "engine/prelude.h"

class TargetManager;

// A dropped item. It grows and spins for a while, then flies to the player and becomes a buff.
class AutoRotation : public Component {
 public:
  // Broadcast with the item's id.
  static constexpr EventName<int> kPickedUpEvent{"ADD_PLAYER_BUFF"};

  static void Describe(Type<AutoRotation>& type);

  void InitData(int itemID, float scale, const Ref<TargetManager>& targetMgr, Vec3 pos);
  void PickUp();

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override { Destroy(mEffect); }

  int mItemID = 0;
  float mAutoRotationSpeed = 100;
  float mHideTime = 5;
  float mScale = 0;
  float mScaleTime = 2;
  std::string mDisplayEffectName = "diaoluo_wupin";
  // Where it flies to.
  Vec3 mPos;
  Ref<TargetManager> mTargetMgr;
  Ref<SceneObject> mEffect;
  bool mBeginUpdate = false;
  bool pickedUp = false;
  float mHideDletaTime = 0;
};
