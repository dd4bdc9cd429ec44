/*
 * Gives each opaque caster whose shader wants a planar shadow a second draw of the same mesh.
 * LightOf settles a downward light, then GroundUnder fits a plane to the terrain, or PlaneOf takes
 * a level one from the material. Light and plane differ between casters, so each shadow gets a
 * material of its own. GroundUnder divides by the light's height and relies on LightOf to keep it
 * below zero.
 */
#include "engine/render/effects/planar_shadows.h"

#include <climits>

namespace engine {
namespace {

// A flatter light would stretch a shadow across the whole field.
constexpr float kLeastLightDrop = 0.45f;

Vec3 LightOf(const Material& material, const Lighting& lighting) {
  Vec3 light = material.GetVector("_LightDir").xyz().normalized();
  if (light == Vec3()) light = lighting.sunDirection;
  // Some fields give the direction towards the sun.
  if (light.y > 0) light = -light;
  // A level light (1, 0, 0) becomes (1, -0.45, 0) before it is normalized, so a shadow shifts
  // sideways by about 2.2 times the caster's height.
  return light.WithY(math::Min(light.y, -kLeastLightDrop)).normalized();
}

// The slope of the terrain where the shadow of the box falls.
Plane GroundUnder(const Bounds& box, Vec3 light, const Environment& environment) {
  const auto onGround = [&](Vec3 p) { return p.WithY(environment.groundHeight(p.x, p.z)); };
  // A centre below the ground counts as lying on it, or the light would be followed backwards.
  const float altitude = math::Max(box.center.y - onGround(box.center).y, 0);
  const Vec3 middle = box.center + light * (altitude / -light.y);
  // At least half a unit, so that the samples around a tiny box stay apart and still give a slope.
  const float reach = math::Max(box.extents.length(), 0.5f);
  const Vec3 across = onGround(middle + Vec3(reach, 0, 0)) - onGround(middle - Vec3(reach, 0, 0));
  const Vec3 along = onGround(middle + Vec3(0, 0, reach)) - onGround(middle - Vec3(0, 0, reach));
  return {Cross(along, across), onGround(middle)};
}

Plane PlaneOf(const Material& material, const Bounds& box) {
  // The last source present wins: the box's underside, then "_LightDir", then "_GroundHeight".
  float height = box.min().y;
  if (material.Has("_LightDir")) height = material.GetVector("_LightDir").w;
  if (material.Has("_GroundHeight")) height = material.GetFloat("_GroundHeight");
  return {Vec3::Up(), {0, height, 0}};
}

}  // namespace

void AddPlanarShadows(DrawList& list, const Lighting& lighting,
                      const Ref<Environment>& environment) {
  // Fixed before the loop, which appends to the list that it walks.
  const size_t count = list.items().size();
  for (size_t i = 0; i < count; ++i) {
    const DrawList::Item& caster = list.items()[i];
    if (!caster.opaque || caster.style.material->shader()->shadow != ShadowKind::Planar) continue;
    const Material& material = *caster.style.material;
    const Vec3 light = LightOf(material, lighting);
    const Plane plane = environment && environment->groundHeight
                            ? GroundUnder(caster.bounds, light, *environment)
                            : PlaneOf(material, caster.bounds);

    const Asset<Material> shade = Material::Create("planar_shadow");
    shade->SetVector("_LightDir", {light, 0});
    shade->SetVector("_Plane", {plane.normal, plane.distance});
    shade->SetVector("_ShadowColor", material.GetVector("_ShadowColor"));
    shade->SetKeywords(material.keywords());
    list.AddMesh({.mesh = caster.mesh,
                  .matrix = caster.matrix,
                  .bounds = caster.bounds,
                  .style = {.material = shade},
                  .sortingOrder = INT_MIN});
  }
}

}  // namespace engine
