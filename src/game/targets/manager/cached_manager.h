#pragma once

#include <map>
#include <string>

#include "engine/prelude.h"

namespace engine {
class Bundle;
}

// Remembers the bundles that were opened, and what was taken from them.
class CachedManager {
 public:
  // Empty when there is no such bundle, or no such template in it.
  Ref<SceneObject> loadAsset(const std::string& file, const std::string& asset);
  // What was loaded stays alive.
  void clearAll();

 private:
  std::map<std::string, Asset<Bundle>> cachedAb;
  std::map<std::string, Ref<SceneObject>> cachedObj;
};
