/*
 * Collects the audio sources below its object in Start, keyed by object name, and Play and Stop
 * look them up there. Before Start has run, neither finds a sound.
 */
#include "game/app/sound/sound_controller.h"

#include "game/app/sound/sound_manager.h"

REGISTER_COMPONENT(SoundController);

bool SoundController::IsSoundOn() {
  using namespace Orv::Sound;
  return !MuteTypeCls::check(SoundManager::muteType(), MuteType::SoundEff);
}

void SoundController::OnCreate() { instance = this; }

void SoundController::Start() {
  for (const Ref<AudioSource>& source : object()->ComponentsInChildren<AudioSource>(Search::All)) {
    const std::string& name = source->object()->name();
    // With a duplicate name the first source stays and the later one cannot be reached.
    if (!sounds.emplace(name, source).second) Log::Error("Two sounds are named {0}", name);
  }
}

void SoundController::Play(std::string_view soundName, float delaySecs) {
  if (!IsSoundOn()) return;
  const auto found = sounds.find(soundName);
  if (found == sounds.end()) {
    Log::Error("Cant get sound: {0}", soundName);
  } else if (found->second && !found->second->playing()) {
    found->second->PlayDelayed(delaySecs);
  }
}

// Works while effects are muted, and an unknown name is ignored without a log entry.
void SoundController::Stop(std::string_view soundName) {
  const auto found = sounds.find(soundName);
  if (found != sounds.end() && found->second) found->second->Stop();
}
