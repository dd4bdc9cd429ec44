#pragma once

#include "engine/prelude.h"

// Keeps a shadow's object turned as it was at the start, however its parent turns.
class TargetShadow : public Component {
  void Start() override { original_Rot = object()->rotation(); }
  void LateUpdate() override { object()->SetRotation(original_Rot); }

  Quat original_Rot;
};

// Lays a blot of shadow on the ground, and keeps it under the moving part of its object.
class ShadowPlane : public Component {
 public:
  static void Describe(Type<ShadowPlane>& type);

  // Does nothing where there is no ground.
  void Initialize();

 private:
  void LateUpdate() override;

  float groundHeight = 0;
  Ref<SceneObject> m_obShadow;
  Ref<SceneObject> m_obTransform;
};
