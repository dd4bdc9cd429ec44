/*
 * Fills three sceneries from a landscape's meshes and answers height questions from its relief.
 * Enabled terrains share one list whose last entry is the current one, and Snap and SnapToGround
 * work through it. OnCreate hands HeightAt to a NavSurface on the same object, and Start hands it
 * to the current Environment.
 */
#include "engine/art/landscape/terrain.h"

#include "engine/nav/nav_surface.h"
#include "engine/render/environment.h"

namespace engine {
namespace {

std::vector<Ref<Terrain>>& EnabledTerrains() {
  static std::vector<Ref<Terrain>> terrains;
  return terrains;
}

}  // namespace

REGISTER_COMPONENT(Terrain);
REGISTER_COMPONENT(SnapToGround);

void Terrain::Describe(Type<Terrain>& type) {
  type.Field("landscape", &Terrain::landscape_)
      .Field("ground", &Terrain::ground_)
      .Field("props", &Terrain::props_)
      .Field("groundCover", &Terrain::groundCover_);
}

Ref<Terrain> Terrain::current() {
  return EnabledTerrains().empty() ? Ref<Terrain>() : EnabledTerrains().back();
}

Vec3 Terrain::Snap(Vec3 point) {
  const Ref<Terrain> terrain = current();
  return terrain ? point.WithY(terrain->HeightAt(point.x, point.z)) : point;
}

// The relief is read relative to the object's position and the object's own height is added back:
// with the object at (10, 2, 0), a query at x = 12, z = 0 reads the relief at (2, 0) and adds 2.
float Terrain::HeightAt(float x, float z) const {
  const Vec3 origin = object()->position();
  return origin.y + landscape_->relief.HeightAt(Vec2(x, z) - origin.xz());
}

void Terrain::OnCreate() {
  if (const Ref<NavSurface> surface = GetComponent<NavSurface>()) {
    surface->groundHeight = BindWeak(&Terrain::HeightAt);
  }
  for (const Asset<Mesh>& tile : landscape_->groundTiles) ground_->Add(tile, {});
  for (const art::Landscape::Planting& planting : landscape_->plantings) {
    const Ref<Scenery>& scenery = planting.groundCover ? groundCover_ : props_;
    for (const auto& [matrix, tint] : planting.placements)
      scenery->Add(planting.mesh, matrix, tint);
  }
}

void Terrain::OnEnable() { EnabledTerrains().emplace_back(this); }

// Null references go too, so that current() falls back to the terrain enabled before this one.
void Terrain::OnDisable() {
  std::erase_if(EnabledTerrains(),
                [this](const Ref<Terrain>& each) { return !each || each.get() == this; });
}

void Terrain::Start() {
  if (const Ref<Environment> environment = Environment::current()) {
    environment->groundHeight = BindWeak(&Terrain::HeightAt);
  }
}

void SnapToGround::Describe(Type<SnapToGround>& type) { type.Field("lift", &SnapToGround::lift); }

void SnapToGround::Start() {
  // Snap would return the point unchanged here, and lift would still raise the object, so it
  // leaves early.
  if (!Terrain::current()) return;
  object()->SetPosition(Terrain::Snap(object()->position()) + Vec3::Up() * lift);
}

}  // namespace engine
