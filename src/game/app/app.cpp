/*
 * Gives the screens short calls that pass on to the sound manager, the resource loader and the
 * application's facade. Objects are made in two steps, a template loaded by path and then
 * instantiated, so a caller gets a copy and not the template itself.
 */
#include "game/app/app.h"

#include "game/app/framework/kiln_facade.h"
#include "game/app/loader/res_loader_mgr.h"
#include "game/app/sound/sound_manager.h"

using Orv::Loader::ResLoaderMgr;
using Orv::Sound::MuteType;
using Orv::Sound::SoundManager;

void PlaySound(std::string_view name, float volume) {
  SoundManager::Instance().Play(name, MuteType::SoundEff, false, volume);
}

void LoopSound(std::string_view name, float volume) {
  SoundManager::Instance().Play(name, MuteType::SoundEff, true, volume);
}

void StopSound(std::string_view name) { SoundManager::Instance().StopClip(name); }

void FadeOutMusic() { SoundManager::Instance().FadeOutSound(SoundManager::kMusicChannel, 1); }

Ref<SceneObject> CreateObject(std::string_view path, const Ref<SceneObject>& parent) {
  if (const Ref<SceneObject> source = ResLoaderMgr::Instance().Load(path))
    return Instantiate(source, parent);
  Log::Error("There is no template {0}", path);
  return nullptr;
}

TaskHandle CreateObjectAsync(std::string_view path, Action<Ref<SceneObject>> created) {
  // `created` is bound ahead of the loaded template, so the wrapper receives both, makes the copy
  // and hands on only that.
  return ResLoaderMgr::Instance().LoadAsync(
      path,
      Detached([](auto created, const Ref<SceneObject>& source) { created(Instantiate(source)); },
               created));
}

void LoadScene(std::string_view name, Action<> done) {
  // The loader reports with a string, which the wrapper drops because `done` takes no argument.
  ResLoaderMgr::LoadSceneAsync(name, Orv::Loader::ResCacheMode::Prefab, {},
                               Detached([](auto done, const std::string&) { done(); }, done));
}

void Notify(std::string_view name) {
  OrvCore::KilnFacade::Instance().SendNotification(std::string(name));
}
