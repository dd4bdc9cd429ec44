#pragma once

#include <filesystem>
#include <map>

#include "engine/assets/bundle.h"
#include "game/app/singleton.h"

namespace Orv::Loader {

// Flags that say where a load comes from and whether it is remembered.
enum class ResCacheMode {
  No_Cache = 1,
  Cache = 2,
  Prefab = 4,
  AssetBundle = 8,
  SceneAdditive = 16
};

constexpr ResCacheMode operator|(ResCacheMode a, ResCacheMode b) {
  return static_cast<ResCacheMode>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool Has(ResCacheMode mode, ResCacheMode bit) {
  return (static_cast<int>(mode) & static_cast<int>(bit)) != 0;
}

// The usual mode: a template of the game's own content.
inline constexpr ResCacheMode kTemplate = ResCacheMode::No_Cache | ResCacheMode::Prefab;

// Loads templates and scenes, from the game's content or from bundle files in the data folder.
// What it answers is dormant: pass it to Instantiate. Meshes, sprites and the like come from
// Resources::Load.
class ResLoaderMgr : public Object, public Singleton<ResLoaderMgr> {
 public:
  using Templates = std::vector<Ref<SceneObject>>;
  using Names = std::optional<std::vector<std::string>>;              // None stands for all.
  using Loaded = Action<Ref<SceneObject>, std::string, std::string>;  // Template, file, asset.
  using AllLoaded = Action<Templates, std::string>;
  using SceneProgress = Action<std::string, float>;

  static constexpr char AB_Ext[] = ".ab";
  static std::filesystem::path getBasePath(std::string_view file);

  // Empty when there is no such template. These throw when a bundle cannot be opened.
  Ref<SceneObject> Load(std::string_view file, std::string_view asset = {},
                        ResCacheMode mode = kTemplate);
  static Templates LoadAssets(std::string_view file, const Names& assetNames = {});
  // None when the bundle cannot be opened.
  static Asset<Bundle> loadOnlyAb(std::string_view file);
  void UnLoad(std::string_view file);

  // A missing template is logged, and `jobdone` is not called.
  TaskHandle LoadAsync(std::string_view file, std::string_view asset, ResCacheMode mode,
                       Action<float> progress, Loaded jobdone);
  TaskHandle LoadAsync(std::string_view file, Action<Ref<SceneObject>> jobdone,
                       ResCacheMode mode = kTemplate);
  static TaskHandle LoadAssetsAsync(std::string_view file, Names assetNames, AllLoaded jobdone);
  static void LoadSceneAsync(std::string_view scene, ResCacheMode mode = ResCacheMode::Prefab,
                             SceneProgress progress = {}, Action<std::string> jobdone = {});

 private:
  struct Request {
    std::string file;
    std::string asset;
    ResCacheMode mode;
    Action<float> progress;
    Loaded jobdone;
  };

  Ref<SceneObject> LoadFromSource(std::string_view file, std::string_view asset, ResCacheMode mode);
  std::optional<Ref<SceneObject>> Cached(std::string_view file, ResCacheMode mode) const;
  Task AsyncRes(Request request);
  Task AsyncAb(Request request);

  std::map<std::string, Ref<SceneObject>, std::less<>> cache;
  std::map<std::string, Asset<Bundle>, std::less<>> assetCache;
};

}  // namespace Orv::Loader
