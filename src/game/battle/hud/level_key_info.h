#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"

// The player's key slots, which come out while a dropped key flies into the next free one.
class LevelKeyInfo : public Component {
 public:
  static void Describe(Type<LevelKeyInfo>& type);

  void OnFallKey(Vec3 hitPos);

 private:
  Task OnDropKey(Vec3 hitPos, Ref<SceneObject> slot);

  std::vector<Ref<SceneObject>> mList;
  Ref<Animation> mAni;
};
