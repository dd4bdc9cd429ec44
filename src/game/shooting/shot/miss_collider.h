#pragma once

#include "engine/prelude.h"

// A wall that can be put behind the targets to catch the shots that miss them.
class MissCollider : public Component {
 public:
  // The scene's one catcher, made when it is first asked for.
  static Ref<MissCollider> ctorOne();

  void SetEnvs(float distance, float extra, const Ref<SceneObject>& parent);

 private:
  static inline Ref<SceneObject> _go;
};
