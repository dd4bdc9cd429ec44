#pragma once

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"

// Plays the audio sources that lie under its object, by the names of their objects.
class SoundController : public Component {
 public:
  // The latest one created.
  static inline Ref<SoundController> instance;

  // False while the player has muted the effects.
  static bool IsSoundOn();

  // A source that is playing is not restarted.
  void Play(std::string_view soundName, float delaySecs = 0);
  void Stop(std::string_view soundName);

 private:
  void OnCreate() override;
  void Start() override;

  std::map<std::string, Ref<AudioSource>, std::less<>> sounds;
};
