#pragma once

// How a ratio grows as the aim leaves a circle: from `minradio` to `maxradio`, which it reaches at
// `clamp` times the radius.
class IAiming {
 public:
  virtual ~IAiming() = default;
  virtual float getRadio(float minradio, float maxradio, float clamp, float radius,
                         float distance) const = 0;
};

// Level inside the circle, then a straight rise.
class LinearAiming : public IAiming {
 public:
  float getRadio(float minradio, float maxradio, float clamp, float radius,
                 float distance) const override;
};

// An S from the centre outwards.
class InOutCubicAiming : public IAiming {
 public:
  float getRadio(float minradio, float maxradio, float clamp, float radius,
                 float distance) const override;
};

enum class AimParamType { Linear, InOutCubic };

namespace AimParamMgr {
const IAiming& getParam(AimParamType type);
}  // namespace AimParamMgr
