/*
 * Gives a scene object a baked NavMesh and translates between the world and that mesh, whose
 * coordinates are relative to the object's position. A search takes the origin off its points,
 * calls mesh(), which bakes on first use, and sends the results through ToWorld. Once mesh_ is set
 * it is returned as it is, so later changes to the ground, size, obstacles or links do not reach
 * it. Surfaces with equal inputs share one bake through the list in Bake.
 */
#include "engine/nav/nav_surface.h"

#include "engine/nav/nav_link.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

std::vector<Ref<NavSurface>>& Enabled() {
  static std::vector<Ref<NavSurface>> surfaces;
  return surfaces;
}

// A ground's bake lasts as long as the ground does.
std::shared_ptr<NavMesh> Bake(const Asset<Mesh>& ground, const std::vector<Asset<Mesh>>& obstacles,
                              const std::vector<NavMesh::Link>& links) {
  // The ground is held weakly so that this list does not keep it alive, while expired entries are
  // dropped at the next call. A match needs the same ground object, and links equal to the last
  // digit.
  struct Baked {
    std::weak_ptr<Mesh> ground;
    std::vector<Asset<Mesh>> obstacles;
    std::vector<NavMesh::Link> links;
    std::shared_ptr<NavMesh> mesh;
  };
  static std::vector<Baked> bakes;
  std::erase_if(bakes, [](const Baked& each) { return each.ground.expired(); });
  for (const Baked& each : bakes) {
    if (each.ground.lock() == ground.shared() && each.obstacles == obstacles &&
        each.links == links) {
      return each.mesh;
    }
  }
  bakes.push_back(
      {ground.shared(), obstacles, links, std::make_shared<NavMesh>(*ground, obstacles, links)});
  return bakes.back().mesh;
}

Asset<Mesh> LevelGround(Vec2 size) {
  const Vec2 half = size / 2;
  Asset<Mesh> mesh = MakeAsset<Mesh>();
  // The corners run so that the face points up, since Recast marks only upward faces as walkable.
  // A size of 200 by 200 reaches from -100 to 100.
  mesh->AddQuad({-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y},
                {half.x, 0, -half.y});
  return mesh;
}

}  // namespace

REGISTER_COMPONENT(NavSurface);

void NavSurface::Describe(Type<NavSurface>& type) {
  type.Field("ground", &NavSurface::ground)
      .Field("size", &NavSurface::size)
      .Field("groundFromChildren", &NavSurface::groundFromChildren)
      .Field("obstacles", &NavSurface::obstacles);
}

// Surfaces stand in the order of enabling, so when the last one is disabled the one before it
// becomes current again.
Ref<NavSurface> NavSurface::current() { return Enabled().empty() ? nullptr : Enabled().back(); }

void NavSurface::OnEnable() { Enabled().emplace_back(this); }
void NavSurface::OnDisable() { std::erase(Enabled(), Ref(this)); }

NavMesh& NavSurface::mesh() {
  if (mesh_) return *mesh_;
  // Storing the merged mesh in `ground` also makes ToWorld keep the baked heights instead of
  // flattening them.
  if (!ground && groundFromChildren) ground = ChildrenGround();
  std::vector<NavMesh::Link> spans;
  links_.clear();
  for (const Ref<NavLink>& link : NavLink::enabled()) {
    // A link without both ends is skipped before either list grows, as spans and links_ must match
    // index by index for LinkAt.
    if (!link->start || !link->end) continue;
    const Vec3 origin = object()->position();
    spans.push_back({link->start->position() - origin, link->end->position() - origin, link->radius,
                     link->bidirectional});
    links_.push_back(link);
  }
  mesh_ = Bake(ground ? ground : LevelGround(size), obstacles, spans);
  return *mesh_;
}

Asset<Mesh> NavSurface::ChildrenGround() const {
  Asset<Mesh> merged = MakeAsset<Mesh>();
  const Vec3 origin = object()->position();
  object()->Visit(Search::Active, [&](const SceneObject& each) {
    const Ref<MeshRenderer> renderer = each.GetComponent<MeshRenderer>();
    if (!renderer || !renderer->mesh) return;
    const Mesh& mesh = *renderer->mesh;
    const Mat4& place = each.localToWorld();
    // Testing index + 2 ignores an incomplete last triangle and copes with an empty list: 7
    // indices give the triangles at 0 and 3.
    for (size_t index = 0; index + 2 < mesh.indices.size(); index += 3) {
      const auto corner = [&](size_t at) {
        return place.MultiplyPoint(mesh.positions[mesh.indices[index + at]]) - origin;
      };
      merged->AddTriangle(corner(0), corner(1), corner(2));
    }
  });
  return merged;
}

// A ground corner's -1 gives an empty reference, as does any index before the bake.
Ref<NavLink> NavSurface::LinkAt(int index) const {
  return index >= 0 && index < static_cast<int>(links_.size()) ? links_[index] : nullptr;
}

// A level ground is flat at the object's own height, so the rounded baked height is replaced by 0.
// Then groundHeight, if set, decides, and it is asked in world coordinates.
Vec3 NavSurface::ToWorld(Vec3 local) const {
  const Vec3 world = object()->position() + (ground ? local : local.WithY(0));
  return groundHeight ? world.WithY(groundHeight(world.x, world.z)) : world;
}

std::optional<Vec3> NavSurface::Sample(Vec3 point, float reach) {
  const std::optional<Vec3> found = mesh().Sample(point - object()->position(), reach);
  return found ? std::optional(ToWorld(*found)) : std::nullopt;
}

std::vector<NavCorner> NavSurface::FindRoute(Vec3 from, Vec3 to) {
  const Vec3 origin = object()->position();
  std::vector<NavCorner> corners = mesh().FindRoute(from - origin, to - origin);
  for (NavCorner& corner : corners) corner.point = ToWorld(corner.point);
  return corners;
}

std::vector<Vec3> NavSurface::FindPath(Vec3 from, Vec3 to) {
  const Vec3 origin = object()->position();
  std::vector<Vec3> corners = mesh().FindPath(from - origin, to - origin);
  for (Vec3& corner : corners) corner = ToWorld(corner);
  return corners;
}

Vec3 NavSurface::Slide(Vec3 from, Vec3 to) {
  const Vec3 origin = object()->position();
  return ToWorld(mesh().Slide(from - origin, to - origin));
}

}  // namespace engine
