/*
 * Finds the scene's air, sun and sky when the object is created, and answers later questions from
 * them or from defaults. The wind is turned into a sky speed on the material that the air holds.
 */
#include "game/targets/field/base_field.h"

#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "game/app/device/detect_hardware.h"

REGISTER_COMPONENT(BaseField);

namespace {

constexpr float kCalmSkySpeed = 0.1f;
constexpr Color kDefaultSunColor{1, 0.96f, 0.84f, 1};

}  // namespace

void BaseField::OnCreate() {
  // The field's own air lies below this object, and so wakes later.
  air = object()->ComponentInChildren<Environment>();
  if (!air) air = Environment::current();
  if (!air) return;
  sun = air->sun ? air->sun : air->object()->ComponentInChildren<Light>();
  // Copied, so that the keyword and the speed are not written to the named material itself.
  if (!air->skyMaterial) air->skyMaterial = Material::Named("sky")->Copy();
  sky_mat = air->skyMaterial;
  sky_mat->SetKeyword(kDriftKeyword, true);
}

void BaseField::Start() {
  if (air) air->fog = DetectHardware::Instance().performance == End_Device::HighEnd;
}

void BaseField::windTakeEffect(Vec3 wind) {
  if (!sky_mat) return;
  // The squared length is capped at 2, so the speed ends at 2 * 0.2 * 0.5 = 0.2. A wind of length
  // 1 gives 0.1, the same as a calm.
  const float speed = math::Min(wind.sqrLength(), MAX_WIND) * MAX_SKYBOX_ROTATE * 0.5f;
  sky_mat->SetFloat("_AngleSpeed", speed > 0 ? speed : kCalmSkySpeed);
}

Vec3 BaseField::sunDirection() const {
  return sun ? sun->object()->forward() : Default_Main_Light();
}

Color BaseField::sunColor() const { return sun ? sun->color : kDefaultSunColor; }
