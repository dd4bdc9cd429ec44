#pragma once

#include "engine/prelude.h"
#include "game/battle/state/shoot_data.h"

namespace engine {
class Renderer;
}

namespace pellam {

// The bullet that a gun's projectile carries, with its wake. A level item gives it a special one.
class BulletController : public Component {
 public:
  static void Describe(Type<BulletController>& type);

  void OnFire(const ShootDataPtr& data);
  void OnMiss();
  void OnDone();
  void OnReuse();

  Ref<SceneObject> bulletModel;

 private:
  void OnCreate() override;
  void ShowCommonEffects(bool shown) const;
  void ShowSpecEffects(bool shown) const;
  void HideSpecEffects() const { ShowSpecEffects(false); }

  Ref<SceneObject> commonFlyingEffect;
  Ref<SceneObject> commonConeEffect;
  Ref<Renderer> specTailingEffect;
  Ref<SceneObject> specConeEffect;
  ShootDataPtr currShootData;
  TaskHandle showing;
};

}  // namespace pellam
