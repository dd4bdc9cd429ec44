#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

// One sound on the device. It falls silent when it is destroyed.
class Voice {
 public:
  // None without a device, and while the clip's samples are still being made.
  static std::shared_ptr<Voice> Create(const AudioClip& clip, float fromSeconds);
  // Keeps a voice until the device has played it out, for the device runs a little behind the game.
  static void LetFinish(std::shared_ptr<Voice> voice);
  // Has the clip's samples made ahead of their first use.
  static void Prepare(const AudioClip& clip);

  explicit Voice(unsigned source);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  void Set(float volume, float pitch, bool loop, bool paused) const;
  bool sounding() const;

 private:
  bool valid() const;

  unsigned source_;
  int opening_;
};

}  // namespace engine::audio
