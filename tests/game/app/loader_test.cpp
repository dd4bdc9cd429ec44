/*
 * Loads templates through the resource loader, from loose content and from bundles, and checks
 * when callers get their answer and which paths are accepted.
 */
#include <fstream>

#include "game/app/loader/res_loader_mgr.h"
#include "support/engine_test.h"

namespace {

using namespace Orv::Loader;
using LoaderTest = EngineTest;

TEST_F(LoaderTest, TheCacheIsKeyedByFileAndAnswersInsideTheCall) {
  WriteContent("templates/thing.yaml", "tag: x");
  ResLoaderMgr& loader = ResLoaderMgr::Instance();
  const auto calls = std::make_shared<int>();
  const auto count = Detached([](auto calls, const Ref<SceneObject>&) { ++*calls; }, calls);
  loader.LoadAsync("thing", count, ResCacheMode::Cache);
  loader.LoadAsync("nothing", count);
  EXPECT_EQ(*calls, 0);
  RunFrames(4);
  ExpectError("res(nothing,) load result is null");
  loader.LoadAsync("thing", count, ResCacheMode::Cache);
  // The first load and the cached one make two. The missing file only logged its error and never
  // called back, and no frame ran since the last request, so the cache answered at once.
  EXPECT_EQ(*calls, 2);
}

TEST_F(LoaderTest, BundlesLoadOnlyFromTheDataFolder) {
  std::filesystem::create_directories(dataFolder() / "a");
  for (const char* file : {"a/gun.ab", "../outside.ab"}) {
    std::ofstream(dataFolder() / file) << "{bundle: 1, templates: {gun: {tag: g}}}";
  }
  ResLoaderMgr& loader = ResLoaderMgr::Instance();
  EXPECT_EQ(loader.Load("a/gun", {}, ResCacheMode::AssetBundle)->tag(), "g");
  // The bundle written above does exist at this path, so it is the way out of the folder that is
  // refused, not a missing file.
  EXPECT_FALSE(ResLoaderMgr::loadOnlyAb("a/../../outside"));
  EXPECT_ANY_THROW(loader.Load("absent", {}, ResCacheMode::AssetBundle));

  // A scene load reports the missing bundle in the log, whereas the direct load above throws.
  ResLoaderMgr::LoadSceneAsync("absent", ResCacheMode::AssetBundle);
  RunFrames(3);
  ExpectError("The bundle absent cannot be opened");
}

}  // namespace
