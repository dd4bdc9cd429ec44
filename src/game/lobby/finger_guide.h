#pragma once

#include "engine/prelude.h"

// The one pointing finger that shows the player what to press.
class FingerGuide {
 public:
  enum class FingerDirection { Left, Right };

  static void ShowGuideHand(const Ref<SceneObject>& parent, Vec3 position,
                            FingerDirection direction, bool isWorldPos);
  static void CloseGuid();

 private:
  static inline Ref<SceneObject> s_guidObject;
};
