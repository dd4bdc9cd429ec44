#pragma once

#include "engine/prelude.h"

// Where the crosshair stands under the aim.
struct TransformCross {
  Vec3 position;
  // Euler angles.
  Vec3 rotation;
  Vec3 scale{1, 1, 1};
};
