#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

class NavMesh;
class NavLink;
struct NavCorner;

// The ground that agents walk on: the gentle parts of `ground`, less `obstacles`, joined by the
// NavLinks enabled at the time. It is baked at its first use and kept for the next visit. The
// object may be moved, but not turned or scaled.
class NavSurface : public Component {
 public:
  static void Describe(Type<NavSurface>& type);
  // The one enabled last.
  static Ref<NavSurface> current();

  // The nearest walkable point, if there is one within `reach` to the side.
  std::optional<Vec3> Sample(Vec3 point, float reach = math::kInfinity);
  // The corners of the way, without its start. It ends as near to `to` as can be reached.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
  // The same, telling which corners start a link; see LinkAt.
  std::vector<NavCorner> FindRoute(Vec3 from, Vec3 to);
  // A link of the bake by its index in a route; empty once its object is gone.
  Ref<NavLink> LinkAt(int index) const;
  // Where a short step ends when it slides along the surface's edge.
  Vec3 Slide(Vec3 from, Vec3 to);

  // Without a mesh the ground is a level rectangle of `size`.
  Asset<Mesh> ground;
  Vec2 size{200, 200};
  // Without a `ground` mesh and with this, the ground is what the mesh renderers below this object
  // draw, as they stand when it bakes.
  bool groundFromChildren = false;
  std::vector<Asset<Mesh>> obstacles;
  // The exact height at (x, z), where that is known; the baked one is a little rough.
  Callback<float(float, float)> groundHeight;

 private:
  void OnEnable() override;
  void OnDisable() override;

  NavMesh& mesh();
  Vec3 ToWorld(Vec3 local) const;
  Asset<Mesh> ChildrenGround() const;

  std::shared_ptr<NavMesh> mesh_;
  std::vector<Ref<NavLink>> links_;
};

}  // namespace engine
