#pragma once

#include "engine/prelude.h"

// Turns a model on display: a drag spins it, and left alone it settles into a slow turn.
class TouchHelp : public Component {
 public:
  static void Describe(Type<TouchHelp>& type);

  // One step of the spin, for an owner that follows the pointer in place of the first touch.
  void Rigid();

  bool canRotate = true;

 private:
  void Start() override { tempSpeed = autoroatationSpeed; }
  void FixedUpdate() override;
  void Push(float dx);
  void Brake();
  void Drift();
  void Turn();

  // Degrees a second.
  float maxSpeed = 130;
  float autoroatationSpeed = 8;
  float tempSpeed = 0;
  // -1 after a drag to the right, +1 after one to the left.
  float touchDiversion = 0;
  Vec2 lastPosition;
};
