#pragma once

#include "engine/prelude.h"

// Keeps its object turned towards a point.
class LookPoint : public Component {
 public:
  static void Describe(Type<LookPoint>& type);

  Vec3 lookPoint;
  Vec3 excessAngle;

 private:
  void Update() override;
};
