/*
 * Films the shadow casters into a texture with an orthographic camera and hands that texture to a
 * projector, which throws it onto the scene. Start builds camera and material unless a camera was
 * assigned, addShadowCaster supplies the casters, and trackMoving starts the following and
 * schedules the fit. The fit boxes the casters, sizes the camera to the box and copies its lens to
 * the projector, so that the picture is thrown at the size it was taken.
 */
#include "game/targets/shadows/shadow_projector.h"

#include "engine/render/camera.h"
#include "engine/render/effects/projector.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

REGISTER_COMPONENT(ShadowProjector);

namespace {

constexpr int kTextureSize = 512;
constexpr float kShadowFactor = 0.2f;
// By then the caster has come to rest in the bow.
constexpr float kFitDelay = 0.5f;

}  // namespace

void ShadowProjector::Describe(Type<ShadowProjector>& type) {
  type.Field("lightCamera", &ShadowProjector::_lightCamera)
      .Field("CasterTarget", &ShadowProjector::CasterTarget)
      .Field("target", &ShadowProjector::m_target)
      .Field("boundsOffset", &ShadowProjector::boundsOffset)
      .Field("shadowReplaceShader", &ShadowProjector::shadowReplaceShader);
}

void ShadowProjector::Start() {
  _projector = GetComponent<Projector>();
  if (_lightCamera) return;

  const LayerMask casters = Layers::Mask({"ShadowCaster"});
  _shadowTex = Texture::RenderTarget(kTextureSize, kTextureSize);
  _lightCamera = object()->AddComponent<Camera>();
  _lightCamera->orthographic = true;
  _lightCamera->cullingMask = casters;
  _lightCamera->clear = ClearMode::Color;
  _lightCamera->background = {0, 0, 0, 0};
  _lightCamera->target = _shadowTex;
  _lightCamera->replacementShader = shadowReplaceShader;

  _projector->material = Material::Create("KilnEffects/ShadowProjector");
  _projector->material->SetFloat("_shadowfactor", kShadowFactor);
  _projector->material->SetTexture("_ShadowTex", _shadowTex);
  // The casters' own layer is left out, so that the shadow does not fall back on the objects that
  // cast it.
  _projector->ignoredLayers = casters;
}

// An object without a skinned renderer adds no caster but still becomes the target, and the last
// one added wins.
void ShadowProjector::addShadowCaster(const Ref<SceneObject>& trans) {
  if (!trans) return;
  if (const auto skin = trans->GetComponent<SkinnedMeshRenderer>()) CasterTarget.push_back(skin);
  m_target = trans;
}

void ShadowProjector::trackMoving() {
  Tween::DelayedCall(kFitDelay, BindWeak(&ShadowProjector::AdjustLightCamera));
  object()->SetActive(true);
  m_followTarget = static_cast<bool>(m_target);
  if (m_target) m_localTargetPosition = object()->PointToLocal(m_target->position());
}

void ShadowProjector::LateUpdate() {
  if (!m_followTarget || !m_target) return;
  // The remembered local point shows where the target would be had it not moved. If that is x = 5
  // and the target is at 7, the object moves by 2.
  object()->Move(m_target->position() - object()->PointToWorld(m_localTargetPosition));
}

void ShadowProjector::AdjustLightCamera() {
  if (!_lightCamera || !_projector) return;
  Bounds box;
  for (const Ref<Renderer>& caster : CasterTarget) {
    if (caster) box.Include(caster->bounds());
  }
  box.extents += Vec3(boundsOffset);
  Assets::Script::Utils::ShadowUtils::SetLightCamera(box, *_lightCamera);

  _projector->aspect = _lightCamera->aspect();
  _projector->orthographicSize = _lightCamera->orthographicSize;
  _projector->nearPlane = _lightCamera->nearPlane;
  _projector->farPlane = _lightCamera->farPlane;
}

void Assets::Script::Utils::ShadowUtils::SetLightCamera(const Bounds& bounds, Camera& lightCamera) {
  SceneObject& eye = *lightCamera.object();
  eye.SetPosition(bounds.center);
  // The corners are only turned and not moved, which errs on the large side.
  const Bounds seen = bounds.Transformed(Mat4::Rotate(eye.rotation().inverse()));
  // A box round the origin with extents (2, 1, 3), seen unturned, gives a reach of (2, 1, 3) and 3
  // behind: the camera backs off by 3 and gets aspect 2, size 1 and far plane 6.
  const Vec3 reach = Max(Abs(seen.min()), Abs(seen.max()));
  const float behind = math::Max(-seen.min().z, 0);
  eye.Move(eye.forward() * -behind);

  lightCamera.orthographic = true;
  lightCamera.SetAspect(reach.y > 0 ? reach.x / reach.y : 1);
  lightCamera.orthographicSize = reach.y;
  lightCamera.nearPlane = 0;
  lightCamera.farPlane = math::Abs(seen.max().z + behind);
}
