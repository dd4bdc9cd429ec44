#pragma once

#include "engine/prelude.h"

// Effects from Prefabs/Effect that need not exist.
namespace TimedEffect {

// A copy at the origin of `node`, or of the scene. None for an empty or unknown name.
Ref<SceneObject> Attach(const std::string& name, const Ref<SceneObject>& node);

// Plays its emitters, and answers the longest of their durations.
float Play(const Ref<SceneObject>& effect);

// Both, and it is destroyed after its own duration or `seconds`, whichever is longer.
Ref<SceneObject> Show(const std::string& name, const Ref<SceneObject>& node, float seconds = 0);

}  // namespace TimedEffect
