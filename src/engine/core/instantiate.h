#pragma once

#include "engine/core/component.h"

namespace engine {

// Copies a template or a live object with its descendants, and names the copy after it plus
// "(Clone)". Described fields are copied; references into the source then point into the copy. The
// copy keeps the source's local transform. Creation and enable hooks run inside the call. An empty
// source is an error.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, const Ref<SceneObject>& parent = {});

// The same, standing at a place in the world before any hook runs.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, Vec3 position, Quat rotation,
                             const Ref<SceneObject>& parent = {});

// Copies the component's object and answers the copy's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& source, const Ref<SceneObject>& parent = {}) {
  return Instantiate(source->object(), parent)->template GetComponent<T>();
}

}  // namespace engine
