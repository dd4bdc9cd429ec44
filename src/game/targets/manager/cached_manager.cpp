/*
 * Fetches templates out of bundles through two maps, so that a repeated request needs neither the
 * loader nor the bundle.
 */
#include "game/targets/manager/cached_manager.h"

#include "engine/assets/bundle.h"
#include "game/app/loader/res_loader_mgr.h"

Ref<SceneObject> CachedManager::loadAsset(const std::string& file, const std::string& asset) {
  // A failed load leaves an empty entry, which the next call tries to fill again.
  Ref<SceneObject>& loaded = cachedObj[file + "/" + asset];
  if (loaded) return loaded;
  Asset<Bundle>& bundle = cachedAb[file];
  if (!bundle) bundle = Orv::Loader::ResLoaderMgr::loadOnlyAb(file);
  if (bundle) loaded = bundle->Template(asset);
  return loaded;
}

void CachedManager::clearAll() {
  cachedAb.clear();
  cachedObj.clear();
}
