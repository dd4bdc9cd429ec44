/*
 * Registers the field plug-ins and holds the code of those that do more than return constants. One
 * gathers its enemy routes from the scene when it is created; another turns the wind into a pull
 * on its flags. Some also publish fields through Describe.
 */
#include "game/targets/field/field_plugins.h"

#include "engine/render/effects/cloth.h"

REGISTER_COMPONENT(GaragePlugin);
REGISTER_COMPONENT(GarageCSPlugin);
REGISTER_COMPONENT(HarbourPlugin);
REGISTER_COMPONENT(Dust2Plugin);
REGISTER_COMPONENT(CangkuPlugin);
REGISTER_COMPONENT(MilitaryPlugin);
REGISTER_COMPONENT(OutFactoryPlugin);
REGISTER_COMPONENT(FactoryPlugin);
REGISTER_COMPONENT(StadiumPlugin);
REGISTER_COMPONENT(StadiumPluginEx);

namespace {

// The winds between which a flag lifts, and its pull at each.
constexpr float kLightWind = 0.1f;
constexpr float kStrongWind = 2;
constexpr float kLightPull = 1.5f;
constexpr float kStrongPull = 10;

}  // namespace

void CangkuPlugin::Describe(Type<CangkuPlugin>& type) {
  type.Field("LightDir", &CangkuPlugin::LightDir);
}

void OutFactoryPlugin::Describe(Type<OutFactoryPlugin>& type) {
  type.Field("Daylight", &OutFactoryPlugin::Daylight);
}

void FactoryPlugin::Describe(Type<FactoryPlugin>& type) {
  type.Field("EnemyRoutesRoot", &FactoryPlugin::EnemyRoutesRoot);
}

void FactoryPlugin::OnCreate() {
  // The override replaces the base's set-up, so it must be called here for the sun and the sky to
  // be found.
  BaseField::OnCreate();
  if (!EnemyRoutesRoot) return;
  Log::Info("EnemyRoutesRoot exists");
  for (const Ref<SceneObject>& route : EnemyRoutesRoot->childList()) {
    // Routes keep the order of the children. A child without children still becomes a route, an
    // empty one.
    routes.push_back(route->children());
  }
}

void StadiumPlugin::Describe(Type<StadiumPlugin>& type) {
  type.Field("Horizontal_Flag", &StadiumPlugin::Horizontal_Flag)
      .Field("Vertial_Flag", &StadiumPlugin::Vertial_Flag);
}

float StadiumPlugin::Linear(float v) {
  // A wind of -1.05 lies halfway between 0.1 and 2, so the pull is halfway between 1.5 and 10, and
  // with the sign put back it is -5.75.
  const float strength = math::InverseLerp(kLightWind, kStrongWind, math::Abs(v));
  return math::Sign(v) * math::Lerp(kLightPull, kStrongPull, strength);
}

void StadiumPlugin::windTakeEffect(Vec3 wind) {
  for (const auto* flags : {&Horizontal_Flag, &Vertial_Flag}) {
    for (const Ref<Cloth>& flag : *flags) {
      // The wind's z is not used, and both lists get the same pull.
      flag->externalAcceleration = {Linear(wind.x), Linear(wind.y), 0};
    }
  }
}
