#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

// The walkable polygons of some ground, and searches over them. NavSurface is its component.
class NavMesh {
 public:
  // Ground with no walkable part gives a mesh on which every search fails.
  NavMesh(const Mesh& ground, const std::vector<Asset<Mesh>>& obstacles);
  ~NavMesh();

  std::optional<Vec3> Sample(Vec3 point, float reach) const;
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;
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
