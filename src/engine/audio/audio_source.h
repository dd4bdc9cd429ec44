#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

namespace audio {
class Voice;
}

// Plays clips. What is playing follows the engine's real-time clock, so it is the same with and
// without a device. Hiding or disabling the source stops it.
class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  // Starts `clip` from its beginning.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  // Plays another clip on top of whatever is playing.
  void PlayOneShot(const Asset<AudioClip>& sound, float volumeScale = 1);
  void Stop();
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }

  // True during a delay too.
  bool playing() const { return !paused_ && !playbacks_.empty(); }
  // How far `clip` has got, in seconds.
  float time() const;
  // The volume as it reaches the listener.
  float audibleVolume() const;

  // For the frame: moves every source on, and brings the device into step.
  static void AdvanceAll();

  Asset<AudioClip> clip;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  float volume = 1;
  float pitch = 1;
  // At 0 distance does not matter. At 1 the volume halves with each doubling of the distance from
  // minDistance to maxDistance.
  float spatial = 0;
  float minDistance = 10;
  float maxDistance = 500;

 private:
  struct Playback {
    Asset<AudioClip> clip;
    bool oneShot = false;
    float volumeScale = 1;
    float delay = 0;
    double position = 0;
    std::shared_ptr<audio::Voice> voice;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool paused) override { SyncVoices(); }
  void Begin(Playback playback);
  bool Advance(Playback& playback) const;
  bool held() const;
  void SyncVoices();

  std::vector<Playback> playbacks_;
  bool paused_ = false;
};

// Where sounds are heard from. Without one, that is the object tagged "MainCamera".
class AudioListener : public Component {
 public:
  static std::optional<Vec3> position();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
