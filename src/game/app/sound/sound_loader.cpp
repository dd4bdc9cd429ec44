/*
 * Loads clips in a hosted coroutine and remembers those requested with Cache, by name. Other
 * requests neither read nor fill the container.
 */
#include "game/app/sound/sound_loader.h"

#include "game/app/tasks/game.h"

namespace Orv::Sound {

void SoundLoader::LoadAsync(std::string_view name, Loader::ResCacheMode mode,
                            Action<Asset<AudioClip>> jobdone) {
  const bool cached = Has(mode, Loader::ResCacheMode::Cache);
  CoroutineProvider::Instance()->StartTask(LoadClip(std::string(name), cached, std::move(jobdone)));
}

Task SoundLoader::LoadClip(std::string name, bool cached, Action<Asset<AudioClip>> jobdone) {
  if (cached && container.contains(name)) {
    jobdone(container[name]);
    co_return;
  }
  co_await NextFrame();
  const Asset<AudioClip> clip = Resources::Load<AudioClip>(Format("{0}/{1}", SoundFolder, name));
  // A missing clip leaves no entry, so a later request looks for it again.
  if (!clip) co_return;
  if (cached) container[name] = clip;
  jobdone(clip);
}

}  // namespace Orv::Sound
