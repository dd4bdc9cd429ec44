/*
 * Supplies the light, fog and cloud drift that views are drawn with. Environments enter a shared
 * list when enabled and leave it when disabled, and current() reads its last entry. From that one,
 * lighting() builds a fresh Lighting at each call, so changes to the sun or the fog show in the
 * next view gathered. Where there is no environment, the compositor uses Studio instead.
 */
#include "engine/render/environment.h"

#include "engine/core/time.h"

namespace engine {
namespace {

std::vector<Ref<Environment>>& EnabledEnvironments() {
  static std::vector<Ref<Environment>> environments;
  return environments;
}

// The level is one static value for the whole program, so a lower one holds until this step runs
// or another is set.
void ResetQuality() { Quality::SetLevel(Quality::kHighest); }

}  // namespace

REGISTER_COMPONENT(Light);
REGISTER_COMPONENT(Environment);
REGISTER_FRAME_STEP(Phase::Reset, 0, ResetQuality);

void Light::Describe(Type<Light>& type) {
  type.Field("color", &Light::color).Field("intensity", &Light::intensity);
}

Lighting Lighting::Studio(Quat viewRotation) {
  // The direction is turned with the view, so the light stays put relative to the viewer. The fog
  // fields keep their defaults, whose strength of 0 means no fog.
  return {.sunDirection = viewRotation * Vec3(0.45f, -0.6f, 0.66f).normalized(),
          .sunColor = {0.64f, 0.59f, 0.5f},
          .skyLight = {0.66f, 0.7f, 0.78f},
          .groundLight = {0.46f, 0.43f, 0.4f}};
}

void Environment::Describe(Type<Environment>& type) {
  type.Field("sun", &Environment::sun)
      .Field("skyLight", &Environment::skyLight)
      .Field("groundLight", &Environment::groundLight)
      .Field("zenithColor", &Environment::zenithColor)
      .Field("horizonColor", &Environment::horizonColor)
      .Field("cloudColor", &Environment::cloudColor)
      .Field("cloudCount", &Environment::cloudCount)
      .Field("skyMaterial", &Environment::skyMaterial)
      .Field("fog", &Environment::fog)
      .Field("fogStart", &Environment::fogStart)
      .Field("fogEnd", &Environment::fogEnd)
      .Field("fogStrength", &Environment::fogStrength)
      .Field("shadowCenter", &Environment::shadowCenter)
      .Field("shadowSize", &Environment::shadowSize);
}

Ref<Environment> Environment::current() {
  // If A and then B are enabled, B holds; once B is disabled, A holds again. Callers must expect
  // null when none is enabled.
  return EnabledEnvironments().empty() ? nullptr : EnabledEnvironments().back();
}

void Environment::OnCreate() {
  if (!sun) sun = object()->ComponentInChildren<Light>();
  // A copy, so that changes to this sky's settings do not reach the shared material.
  if (!skyMaterial) skyMaterial = Material::Named("sky")->Copy();
}

void Environment::OnEnable() { EnabledEnvironments().emplace_back(this); }

void Environment::OnDisable() { std::erase(EnabledEnvironments(), Ref<Environment>(this)); }

void Environment::Update() {
  if (skyMaterial && skyMaterial->HasKeyword("_FANCY_STUFF")) {
    cloudTurn_ += skyMaterial->GetFloat("_AngleSpeed") * Time::delta();
  }
}

Lighting Environment::lighting() const {
  const bool shining = sun && sun->activeAndEnabled();
  // Without a shining sun the light is black but still has a direction, which planar shadows fall
  // back on.
  return {.sunDirection = shining ? sun->object()->forward() : Vec3::Down(),
          .sunColor = shining ? sun->color.rgb() * sun->intensity : Vec3(),
          .skyLight = skyLight.rgb(),
          .groundLight = groundLight.rgb(),
          .fogColor = horizonColor.rgb(),
          .fogStart = fogStart,
          .fogEnd = fogEnd,
          .fogStrength = fog ? fogStrength : 0};
}

}  // namespace engine
