#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/prelude.h"

namespace driver {

// An object's path without any "(Clone)".
std::string PlainPath(const SceneObject& object);

// The objects whose paths end in `name`, with or without "(Clone)", oldest first.
std::vector<Ref<SceneObject>> FindAll(std::string_view name, Search search = Search::Active);
// The newest active one; empty when there is none.
Ref<SceneObject> FindActive(std::string_view name);

}  // namespace driver
