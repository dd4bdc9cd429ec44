#pragma once

#include <vector>

#include "engine/prelude.h"

namespace engine {
class Camera;
class Projector;
class Renderer;
class Shader;
class Texture;
}  // namespace engine

// Films its casters from the light's side and projects the picture as their shadow.
class ShadowProjector : public Component {
 public:
  static void Describe(Type<ShadowProjector>& type);

  void addShadowCaster(const Ref<SceneObject>& trans);
  // Follows the target from now on, and fits the camera to the casters a moment later.
  void trackMoving();
  void AdjustLightCamera();

 private:
  void Start() override;
  void LateUpdate() override;

  Ref<Projector> _projector;
  Ref<Camera> _lightCamera;
  Asset<Texture> _shadowTex;
  std::vector<Ref<Renderer>> CasterTarget;
  Ref<SceneObject> m_target;
  float boundsOffset = 1;
  Asset<Shader> shadowReplaceShader;
  bool m_followTarget = false;
  Vec3 m_localTargetPosition;
};

namespace Assets::Script::Utils::ShadowUtils {
// Makes the camera orthographic, and large enough to see the box.
void SetLightCamera(const Bounds& bounds, Camera& lightCamera);
}  // namespace Assets::Script::Utils::ShadowUtils
