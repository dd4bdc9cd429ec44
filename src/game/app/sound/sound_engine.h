#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "game/app/singleton.h"

namespace Orv::Sound {

// Eight playback channels, each with a volume fade. In a channel mask, bit i is channel i.
class SoundEngine : public RigSingleton<SoundEngine> {
 public:
  static constexpr int AUDIO_SOURCE_MAX_COUNT = 8;
  static constexpr int kAllChannels = (1 << AUDIO_SOURCE_MAX_COUNT) - 1;

  // These answer the channel, or -1. The first takes a free one, the second the mask's lowest.
  int PlayClip(const Asset<AudioClip>& clip, int mask, bool loop, float volume);
  int PlayClipForce(const Asset<AudioClip>& clip, int mask, bool loop, float volume);

  bool IsPlaying(std::string_view clipName, int mask) const;
  void StopClip(const Asset<AudioClip>& clip);
  void Stop(std::string_view clipName);
  void StopChannel(int channel);
  void StopAllExcept(int mask);

  void SetVolume(int channel, float volume);
  // Fades in game time. A channel that reaches 0 stops.
  void SetVolume(int channel, float volume, float seconds);

 private:
  struct Channel {
    bool Plays(std::string_view clipName) const;

    Ref<AudioSource> source;
    float oldVolume = 1;
    float newVolume = 1;
    float transitionStart = 0;
    float transitionTime = 0;
  };

  void OnAwake() override;
  void Update() override;
  int PlayOn(int channel, const Asset<AudioClip>& clip, bool loop, float volume);

  std::array<Channel, AUDIO_SOURCE_MAX_COUNT> channels;
};

}  // namespace Orv::Sound
