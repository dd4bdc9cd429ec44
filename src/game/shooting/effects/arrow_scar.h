#pragma once

#include "engine/prelude.h"

class ArrowObject;

// The mark that a projectile leaves where it sticks.
class ArrowScar : public Component {
 public:
  static void Describe(Type<ArrowScar>& type);

  void addParent(const Ref<ArrowObject>& ao);
  void showScar(Vec3 pos, Vec3 normal, int weaponId);
  // Hands the mark to the cameras that show the world.
  void ChangeChildLayer();

 private:
  void OnCreate() override { object()->SetActive(false); }

  Ref<SceneObject> arrowScar;
  Ref<SceneObject> bulletDecal;
};
