/*
 * Turns the object to face its point in each update, then adds a fixed rotation.
 */
#include "game/app/util/look_point.h"

REGISTER_COMPONENT(LookPoint);

void LookPoint::Describe(Type<LookPoint>& type) {
  type.Field("lookPoint", &LookPoint::lookPoint).Field("excessAngle", &LookPoint::excessAngle);
}

void LookPoint::Update() {
  object()->LookAt(lookPoint);
  // Must follow LookAt, which sets the direction anew.
  object()->Rotate(excessAngle);
}
