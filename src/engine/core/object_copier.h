#pragma once

#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace engine {

// Copies a tree of objects. Internal to the engine's core.
class ObjectCopier {
 public:
  // The copy is in place and complete but asleep: no hook has run.
  static Ref<SceneObject> Copy(const SceneObject& source, const Ref<SceneObject>& parent);
  // The same for the children of `source`, whose copies become roots of `scene`.
  static std::vector<Ref<SceneObject>> CopyAsRoots(const SceneObject& source, int scene);

 private:
  Ref<SceneObject> CopyTree(const SceneObject& source);
  void CopyFields() const;

  CopyMap copies_;
  std::vector<std::pair<Ref<Component>, Ref<Component>>> components_;
};

}  // namespace engine
