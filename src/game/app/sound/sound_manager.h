#pragma once

#include "engine/audio/audio_clip.h"
#include "game/app/singleton.h"
#include "game/app/sound/mute_type.h"

namespace Orv::Sound {

// Plays music and effects by name, as far as the player's mute setting allows. Stopping and fading
// work whatever is muted.
class SoundManager : public Object, public Singleton<SoundManager> {
 public:
  static constexpr int kMusicChannel = 0;
  static constexpr int AUDIO_BGM_MUSK = 0b0000'0001;
  static constexpr int AUDIO_FX_MUSK = 0b1111'1110;

  static MuteType muteType();

  // An effect takes a free channel, or is dropped; with BG alone the clip replaces the music.
  void Play(std::string_view name, MuteType mask = MuteType::SoundEff, bool loop = false,
            float volume = 1);
  void PlayBGM(std::string_view name, bool loop = true);
  void PlayClip(const Asset<AudioClip>& clip, bool loop = false,
                MuteType mask = MuteType::SoundEff);

  // On an effect channel.
  bool IsPlaying(std::string_view name) const;

  void Stop(std::string_view name);
  // Waits as long as a first Play of the clip does, so that it also stops one that is loading.
  void StopClip(std::string_view name);
  void Stop(int channel);
  void StopAll();
  void FadeOutSound(int channel, float seconds);
};

}  // namespace Orv::Sound
