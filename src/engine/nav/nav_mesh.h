#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

// A corner of a route. `link` is the index, among the links the mesh was baked with, of the link
// that starts at this corner and ends at the next; -1 for a corner on the ground.
struct NavCorner {
  Vec3 point;
  int link = -1;
};

// The walkable polygons of some ground, and searches over them. NavSurface is its component.
class NavMesh {
 public:
  // A way between two points of the ground that the ground itself does not join.
  struct Link {
    Vec3 from;
    Vec3 to;
    float radius = 2;
    bool bidirectional = true;

    bool operator==(const Link&) const = default;
  };

  // Ground with no walkable part gives a mesh on which every search fails. A link whose ends are
  // not near the ground is left out.
  NavMesh(const Mesh& ground, const std::vector<Asset<Mesh>>& obstacles,
          const std::vector<Link>& links = {});
  ~NavMesh();

  std::optional<Vec3> Sample(Vec3 point, float reach) const;
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;
  // The same, telling which corners start a link.
  std::vector<NavCorner> FindRoute(Vec3 from, Vec3 to) const;
  Vec3 Slide(Vec3 from, Vec3 to) const;

 private:
  struct Place {
    unsigned polygon = 0;
    Vec3 point;
  };

  std::optional<Place> Locate(Vec3 point, float reach) const;

  std::unique_ptr<dtNavMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery> query_;
};

}  // namespace engine
