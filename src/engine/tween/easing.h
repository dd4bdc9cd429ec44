#pragma once

namespace engine {

// How a tween spreads its change over its time. "In" starts slowly and "Out" ends slowly.
// clang-format off
enum class Easing {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The share of the change made at time `t`, which is clamped to [0, 1]. The back and elastic
// curves overshoot.
float Eased(Easing easing, float t);

inline float Eased(Easing easing, float from, float to, float t) {
  return from + (to - from) * Eased(easing, t);
}

}  // namespace engine
