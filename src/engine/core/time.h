#pragma once

namespace engine {

// The frame's clocks, in seconds. They count frames, so a run repeats whatever the machine does.
class Time {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
  static constexpr float kFixedSeconds = 0.02f;

  // Game time, which the scale slows or stops.
  static float now() { return static_cast<float>(game_); }
  static double preciseNow() { return game_; }
  // The game time of this frame; kFixedSeconds inside a fixed step.
  static float delta() { return delta_; }

  // Time since the start, whatever the scale. Only a standstill stops it.
  static float real() { return static_cast<float>(real_); }
  static double preciseReal() { return real_; }
  static float realDelta() { return kFrameSeconds; }

  static int frame() { return frame_; }

  static float scale() { return scale_; }
  // Takes effect with the next frame.
  static void SetScale(float scale) { scale_ = scale > 0 ? scale : 0; }

  // Puts both clocks at a chosen reading.
  static void Set(double game, double real) {
    game_ = game;
    real_ = real;
  }

 private:
  friend class Frame;

  static inline double game_ = 0;
  static inline double real_ = 0;
  static inline float delta_ = kFrameSeconds;
  static inline float scale_ = 1;
  static inline int frame_ = 0;
};

}  // namespace engine
