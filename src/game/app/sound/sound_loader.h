#pragma once

#include <map>

#include "engine/audio/audio_clip.h"
#include "game/app/loader/res_loader_mgr.h"

namespace Orv::Sound {

// Loads clips by name from the sound folder.
class SoundLoader : public Object, public Singleton<SoundLoader> {
 public:
  static constexpr char SoundFolder[] = "Sound";

  // A cached clip arrives inside the call, any other a frame later, a missing one never.
  void LoadAsync(std::string_view name, Loader::ResCacheMode mode,
                 Action<Asset<AudioClip>> jobdone);

 private:
  Task LoadClip(std::string name, bool cached, Action<Asset<AudioClip>> jobdone);

  std::map<std::string, Asset<AudioClip>> container;
};

}  // namespace Orv::Sound
