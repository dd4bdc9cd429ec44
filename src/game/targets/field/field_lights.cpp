/*
 * Runs a one-second clock that raises and lowers a blend by the frame's time, and writes the
 * blended strength to a material; a second component sets the sky's drift keyword once at its
 * start.
 */
#include "game/targets/field/field_lights.h"

#include "engine/render/environment.h"
#include "engine/render/renderer.h"
#include "game/targets/field/base_field.h"

REGISTER_COMPONENT(TransformLightProbPower);
REGISTER_COMPONENT(FantasiticSkyBox);

void TransformLightProbPower::Describe(Type<TransformLightProbPower>& type) {
  type.Field("blinkTime", &TransformLightProbPower::blinkTime)
      .Field("from", &TransformLightProbPower::from)
      .Field("to", &TransformLightProbPower::to);
}

void TransformLightProbPower::OnCreate() {
  if (const auto renderer = GetComponent<MeshRenderer>()) mMat = renderer->sharedMaterial();
}

void TransformLightProbPower::Update() {
  if (!mMat) return;
  mLastUpdateTime = math::Repeat(mLastUpdateTime + Time::delta(), 1);
  // With the default blinkTime of 0.5, t climbs to about 0.5 and falls again, so the strength
  // swings between 0.4 and about 0.55.
  t = math::Clamp01(t + (mLastUpdateTime < blinkTime ? Time::delta() : -Time::delta()));
  mMat->SetFloat("_LightProbeInt", math::Lerp(from, to, t));
}

void FantasiticSkyBox::Start() {
  const Ref<Environment> air = Environment::current();
  if (air && air->skyMaterial) air->skyMaterial->SetKeyword(BaseField::kDriftKeyword, true);
}
