#pragma once

#include "engine/prelude.h"

class BlastingPromptCtrl;
class PracticeHeamalStrans;
class TargetObject;
class ShootData;
class ShootResult;

namespace pellam::UI {
class HpManager;
}

// Makes what floats over a target in the world: its life bar and the numbers of its damage.
class LifebarManager : public Component {
 public:
  static void Describe(Type<LifebarManager>& type);
  // The bar turns towards `lookPoint`. None when its template is missing.
  static Ref<pellam::UI::HpManager> CreatLifebar(const Ref<TargetObject>& targetObj,
                                                 Vec3 lookPoint);
  // The bar over a monster of a room battle, hidden until its first wound. None when its template
  // is missing.
  static Ref<PracticeHeamalStrans> CreatEnemyLifebar(const Ref<TargetObject>& target);

  void CreatFloatText(const ShootResult& sr, const ShootData& data,
                      const Ref<TargetObject>& targetObj);
  // The mark over a target that is about to explode.
  Ref<BlastingPromptCtrl> CreatBlastTip(const Ref<TargetObject>& target);
  // Numbers grow with the distance, so that they stay readable.
  float ScaleAt(float distance) const;

 private:
  void Start() override;
  Ref<SceneObject> holder();

  float minlimitDistance = 30;
  float maxlimitDistance = 70;

  Ref<SceneObject> mTrans;
  Ref<SceneObject> textPrefab;
};
