/*
 * Fetches templates and scenes from the game's resources or from bundle files, either at once or
 * in hosted coroutines. The mode flags pick the source, and each bundle route opens its file
 * through loadOnlyAb. Load, AsyncRes and AsyncAb share one template cache keyed by file and ask it
 * first; assetCache holds the bundles that a direct Load has opened, until UnLoad. The coroutines
 * take their arguments by value, since they go on after the caller has returned.
 */
#include "game/app/loader/res_loader_mgr.h"

#include "game/app/device/device_info.h"
#include "game/app/framework/core.h"
#include "game/app/framework/orv_exception.h"
#include "game/app/tasks/game.h"
#include "game/app/util/kiln_utils.h"

namespace Orv::Loader {

namespace {

// Opening a bundle counts as the first half of a load from it.
constexpr float kOpened = 0.5f;
constexpr char kCannotOpen[] = "The bundle {0} cannot be opened";

// Prefab outweighs AssetBundle: AssetBundle | Cache (10) reads a bundle, AssetBundle | Prefab (12)
// the game's resources.
bool IsFromBundle(ResCacheMode mode) {
  return Has(mode, ResCacheMode::AssetBundle) && !Has(mode, ResCacheMode::Prefab);
}

LoadMode SceneMode(ResCacheMode mode) {
  return Has(mode, ResCacheMode::SceneAdditive) ? LoadMode::Additive : LoadMode::Single;
}

Asset<Bundle> OpenOrThrow(std::string_view file) {
  Asset<Bundle> bundle = ResLoaderMgr::loadOnlyAb(file);
  if (!bundle) throw OrvException(Format(kCannotOpen, file));
  return bundle;
}

TaskHandle Host(Task task) { return CoroutineProvider::Instance()->StartTask(std::move(task)); }

Task LoadManyAsync(std::string file, ResLoaderMgr::Names names, ResLoaderMgr::AllLoaded jobdone) {
  co_await NextFrame();
  // A bundle that cannot be opened throws here, after the wait, and jobdone is not reached.
  jobdone(ResLoaderMgr::LoadAssets(file, names), names ? KilnUtils::getAssetName(file) : file);
}

Task SceneAsync(std::string scene, ResCacheMode mode, ResLoaderMgr::SceneProgress progress,
                Action<std::string> jobdone) {
  // Read before the load starts, because JumpToScene needs the scene being left and a finished
  // load may have changed the active one.
  const std::string previous = Scenes::activeName();
  const SceneLoad load = Scenes::LoadAsync(scene, SceneMode(mode));
  while (!load.done()) {
    progress(scene, load.progress());
    co_await NextFrame();
  }
  // A failed load ends without the state change and without jobdone.
  if (load.failed()) co_return;
  KilnUtils::JumpToScene(OrvCore::Core::GameFSM, previous, scene);
  jobdone(scene);
}

// Unlike SceneAsync, this leaves GameFSM alone and calls jobdone even when the bundle cannot be
// opened or holds no scene.
Task SceneAbAsync(std::string scene, ResCacheMode mode, ResLoaderMgr::SceneProgress progress,
                  Action<std::string> jobdone) {
  progress(scene, 0);
  co_await NextFrame();
  const Asset<Bundle> bundle = ResLoaderMgr::loadOnlyAb(scene);
  if (!bundle) {
    Log::Error(kCannotOpen, scene);
  } else if (!bundle->sceneNames().empty()) {
    const SceneLoad load = bundle->LoadSceneAsync(bundle->sceneNames().front(), SceneMode(mode));
    while (!load.done()) {
      // The scene's own progress fills the second half: 0.5 is reported as 0.5 + 0.5 * 0.5 = 0.75.
      progress(scene, math::Lerp(kOpened, 1.0f, load.progress()));
      co_await NextFrame();
    }
  }
  jobdone(scene);
}

}  // namespace

std::filesystem::path ResLoaderMgr::getBasePath(std::string_view file) {
  return DeviceInfo::PersisitFullPath(std::string(file) + AB_Ext);
}

Asset<Bundle> ResLoaderMgr::loadOnlyAb(std::string_view file) {
  // Names come from tables, and none of them may lead out of the data folder.
  const std::filesystem::path name = std::filesystem::path(file).lexically_normal();
  // The normal form shows where a path ends up: "a/../b" becomes "b" and passes, "a/../../b"
  // becomes "../b" and is refused. The empty test comes first because an empty path has no first
  // element to read.
  if (name.empty() || name.is_absolute() || *name.begin() == "..") return nullptr;
  return Bundle::Open(getBasePath(file));
}

Ref<SceneObject> ResLoaderMgr::Load(std::string_view file, std::string_view asset,
                                    ResCacheMode mode) {
  if (const auto cached = Cached(file, mode)) return *cached;
  const Ref<SceneObject> loaded = LoadFromSource(file, asset, mode);
  // An empty result is stored too, so later cached loads of this file answer empty without looking
  // again. The coroutines differ: they store only when the Cache bit is set.
  if (!Has(mode, ResCacheMode::No_Cache)) cache.emplace(file, loaded);
  return loaded;
}

Ref<SceneObject> ResLoaderMgr::LoadFromSource(std::string_view file, std::string_view asset,
                                              ResCacheMode mode) {
  if (!IsFromBundle(mode)) return Resources::Template(file);
  const Asset<Bundle> bundle = OpenOrThrow(file);
  assetCache[std::string(file)] = bundle;
  return bundle->Template(KilnUtils::getAssetName(asset.empty() ? file : asset));
}

std::optional<Ref<SceneObject>> ResLoaderMgr::Cached(std::string_view file,
                                                     ResCacheMode mode) const {
  // Nothing stored gives nullopt, while a remembered miss is an empty Ref inside the optional; the
  // coroutines test the two separately.
  const auto found = cache.find(file);
  if (Has(mode, ResCacheMode::No_Cache) || found == cache.end()) return std::nullopt;
  return found->second;
}

ResLoaderMgr::Templates ResLoaderMgr::LoadAssets(std::string_view file, const Names& assetNames) {
  const Asset<Bundle> bundle = OpenOrThrow(file);
  // No list means everything, but a list without names gives an empty result.
  if (!assetNames) return bundle->AllTemplates();
  Templates loaded;
  for (const std::string& name : *assetNames) loaded.push_back(bundle->Template(name));
  return loaded;
}

// Drops only the bundle handle; a template in cache stays and still answers cached loads.
void ResLoaderMgr::UnLoad(std::string_view file) { assetCache.erase(std::string(file)); }

TaskHandle ResLoaderMgr::LoadAsync(std::string_view file, std::string_view asset, ResCacheMode mode,
                                   Action<float> progress, Loaded jobdone) {
  Request request{std::string(file), std::string(asset), mode, std::move(progress),
                  std::move(jobdone)};
  return Host(IsFromBundle(mode) ? AsyncAb(std::move(request)) : AsyncRes(std::move(request)));
}

TaskHandle ResLoaderMgr::LoadAsync(std::string_view file, Action<Ref<SceneObject>> jobdone,
                                   ResCacheMode mode) {
  return LoadAsync(file, {}, mode, {},
                   Detached([](auto jobdone, const Ref<SceneObject>& loaded, const auto&,
                               const auto&) { jobdone(loaded); },
                            jobdone));
}

TaskHandle ResLoaderMgr::LoadAssetsAsync(std::string_view file, Names assetNames,
                                         AllLoaded jobdone) {
  return Host(LoadManyAsync(std::string(file), std::move(assetNames), std::move(jobdone)));
}

void ResLoaderMgr::LoadSceneAsync(std::string_view scene, ResCacheMode mode, SceneProgress progress,
                                  Action<std::string> jobdone) {
  const auto load = IsFromBundle(mode) ? SceneAbAsync : SceneAsync;
  Host(load(std::string(scene), mode, std::move(progress), std::move(jobdone)));
}

Task ResLoaderMgr::AsyncRes(Request request) {
  std::optional<Ref<SceneObject>> loaded = Cached(request.file, request.mode);
  if (!loaded) {
    const TemplateLoad load = Resources::TemplateAsync(request.file);
    while (!load.done()) {
      request.progress(load.progress());
      co_await NextFrame();
    }
    // Waits once more even if the load was done at once, so an uncached template arrives a frame
    // later at the earliest. A cached one skips every wait.
    co_await NextFrame();
    loaded = load.result();
    // Another load of the same file may have stored its result during the waits; assigning lets
    // the later one win.
    if (Has(request.mode, ResCacheMode::Cache)) cache[request.file] = *loaded;
  }
  if (*loaded) {
    request.jobdone(*loaded, request.file, request.asset);
  } else if (request.jobdone) {
    Log::Error("res({0},{1}) load result is null", request.file, request.asset);
  }
}

Task ResLoaderMgr::AsyncAb(Request request) {
  const std::string asset = request.asset.empty() ? request.file : request.asset;
  std::optional<Ref<SceneObject>> loaded = Cached(request.file, request.mode);
  if (!loaded) {
    request.progress(0);
    co_await NextFrame();
    const Asset<Bundle> bundle = loadOnlyAb(request.file);
    if (!bundle) {
      // A bundle that cannot be opened does reach jobdone, with null; an opened bundle without the
      // asset only gets the log line below.
      request.jobdone(nullptr, request.file, request.asset);
      co_return;
    }
    request.progress(kOpened);
    co_await NextFrame();
    loaded = bundle->Template(KilnUtils::getAssetName(asset));
    if (Has(request.mode, ResCacheMode::Cache)) cache[request.file] = *loaded;
  }
  if (*loaded) {
    request.jobdone(*loaded, request.file, asset);
  } else if (request.jobdone) {
    Log::Error("ab({0},{1}) load result is null", request.file, request.asset);
  }
}

}  // namespace Orv::Loader
