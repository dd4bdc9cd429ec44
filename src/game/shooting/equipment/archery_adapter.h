#pragma once

#include "engine/prelude.h"
#include "game/battle/state/shoot_data.h"

class AimController;
namespace pellam {
class BulletController;
}

// Puts a bullet into the projectile that rests in the bow, and tells it how each shot goes. One
// lives for the whole run.
class ArcheryAdapter : public Component {
 public:
  static constexpr char BULLET_NAME[] = "Bullet1_3";

 private:
  void Start() override;
  void MountBullet(Ref<AimController> aim);
  Task LoadBullet(Ref<SceneObject> humanTf);

  Ref<pellam::BulletController> currBullet;
  TaskHandle mounting;
};
