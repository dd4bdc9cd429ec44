#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"

// One icon of the battle panel's bullet row, over a pooled object.
class BulletItemClass : public Object {
 public:
  explicit BulletItemClass(Ref<SceneObject> pooled);

  // The cartridge, and the casing that it leaves.
  void SetSprite(const Asset<Sprite>& bullet, const Asset<Sprite>& bulletKe);
  // None brings the cartridge back.
  void SetOverrideSprite(const Asset<Sprite>& bullet);
  // Both give the object back to the pool: after it has been fired, and at once.
  void PlayAnimation();
  void Exit();

  // Empty once it is back in the pool.
  Ref<SceneObject> root;

 private:
  void Reset();

  Ref<Image> s_bulletImage;
  Ref<Image> s_bulletKeImage;
  Ref<Animation> s_animation;
  Asset<Sprite> cartridge;
  TaskHandle s_workCoro;
};
