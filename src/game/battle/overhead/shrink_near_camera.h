#pragma once

#include "engine/prelude.h"

// Shrinks its object as the camera comes nearer than `distance`, so that what hangs under it grows
// no further on the screen.
class ShrinkNearCamera : public Component {
 public:
  static void Describe(Type<ShrinkNearCamera>& type);

 private:
  void LateUpdate() override;

  float distance = 60;
};
