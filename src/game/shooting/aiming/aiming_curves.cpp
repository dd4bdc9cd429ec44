/*
 * Maps a distance to a value between minradio and maxradio, along a straight line or an eased
 * curve.
 */
#include "game/shooting/aiming/aiming_curves.h"

#include "engine/prelude.h"
#include "engine/tween/easing.h"

float LinearAiming::getRadio(float minradio, float maxradio, float clamp, float radius,
                             float distance) const {
  const float radii = distance / radius;
  if (radii < 1) return minradio;
  if (radii > clamp) return maxradio;
  // Avoids a division by zero below.
  if (math::Approximately(clamp, 1)) return 1;
  // With a clamp of 3, a distance of twice the radius gives (2 - 1) / (3 - 1) = 0.5, halfway.
  return math::Lerp(minradio, maxradio, (radii - 1) / (clamp - 1));
}

float InOutCubicAiming::getRadio(float minradio, float maxradio, float clamp, float radius,
                                 float distance) const {
  // This curve starts at distance 0, not at the radius.
  return Eased(Easing::InOutCubic, minradio, maxradio,
               math::InverseLerp(0, clamp * radius, distance));
}

const IAiming& AimParamMgr::getParam(AimParamType type) {
  static const LinearAiming linear;
  static const InOutCubicAiming cubic;
  if (type == AimParamType::Linear) return linear;
  // Types other than Linear get the cubic curve.
  return cubic;
}
