#pragma once

#include "engine/prelude.h"
#include "game/data/util/currency.h"

class ComboItem;
class CrownAccessInfo;
class ShootView;
class TargetObject;

// Makes the words and icons that float up from a hit on the root panel.
class FightFloatingWordContrl : public Component {
 public:
  static void Describe(Type<FightFloatingWordContrl>& type);
  // Where the crown target's logo appears, for a shooter who is turned by `localEuler`.
  static Vec3 LogoPoint(Vec3 hitPos, Vec3 shooterPos, Vec3 localEuler);

  void FloatingWords(const Currency& currency, const Ref<TargetObject>& target);
  void FloatingWordsWithCombo(Vec3 hitPos);
  // These two fly on into the crown's progress.
  void FloatingEnergon(Vec3 hitPos);
  void FloatingTargetLogo(Vec3 hitPos);

 private:
  Ref<CrownAccessInfo> crown() const;
  // Shows a copy over a point of the world, and calls `shown` when its clip is over.
  Task PlayFlyAnim(Ref<SceneObject> prefab, Vec3 point, Action<Ref<SceneObject>> shown);

  Ref<SceneObject> combo;
  Ref<SceneObject> energon;
  Ref<SceneObject> targetLogo;
  Ref<ShootView> view;

  std::vector<Ref<ComboItem>> comboItemList;
};
