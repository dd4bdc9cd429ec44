/*
 * Both overloads copy the tree asleep and wake it with one activity refresh, so a hook finds the
 * copy complete and in place.
 */
#include "engine/core/instantiate.h"

#include "engine/core/component_hooks.h"
#include "engine/core/object_copier.h"

namespace engine {

Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, const Ref<SceneObject>& parent) {
  Ref<SceneObject> copy = ObjectCopier::Copy(*source, parent);
  ComponentHooks::RefreshActivity({copy});
  return copy;
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, Vec3 position, Quat rotation,
                             const Ref<SceneObject>& parent) {
  Ref<SceneObject> copy = ObjectCopier::Copy(*source, parent);
  // Set before the refresh, since a hook that runs there may read the position.
  copy->SetPosition(position);
  copy->SetRotation(rotation);
  ComponentHooks::RefreshActivity({copy});
  return copy;
}

}  // namespace engine
