#pragma once

#include "engine/prelude.h"

// Effects from Prefabs/Effect that need not exist: an empty or unknown name gives none.
namespace TimedEffect {

// A copy at the origin of `node`, or of the scene.
Ref<SceneObject> Attach(const std::string& name, const Ref<SceneObject>& node);

// The same, played, and destroyed after its own duration or `seconds`, whichever is longer.
Ref<SceneObject> Show(const std::string& name, const Ref<SceneObject>& node, float seconds = 0);

}  // namespace TimedEffect
