#pragma once

#include "engine/prelude.h"

namespace engine {
class Animation;
}
class ArrowObject;

// The mount in which the next projectile rests, whatever the weapon in hand.
class Bow : public Component {
 public:
  static float GetTotalFlightTime(Vec3 start, Vec3 dest, float velocity);

  Ref<SceneObject> trans_CrossFire() const { return mTransCrossHair; }
  Ref<Animation> animNode() const;

  Ref<SceneObject> mTransCrossHair;
  Ref<ArrowObject> arrowObj;
};
