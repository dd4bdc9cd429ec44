/*
 * Turns ground and obstacle triangles into walkable polygons with Recast, then answers
 * nearest-point, route and slide searches on them with Detour. The constructor runs the whole bake
 * once: Rasterise fills a height field, BuildPolygons reduces it to polygons, and Join packs these
 * and the links into a single-tile mesh. The searches begin with Locate, which snaps a point to a
 * polygon and finds nothing while query_ is null, as it is after a failed bake. Code that follows
 * a successful Locate may therefore use query_ and mesh_ unchecked.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <array>

#include "engine/math/math.h"

namespace engine {
namespace {

// Coarse, as the animals are large and the bake is part of a level's load.
constexpr float kCell = 1.25f;
constexpr float kCellHeight = 0.25f;
constexpr float kSteepestDegrees = 42;
// In cells.
constexpr int kHeadroom = 16;
// With cells 0.25 high, a step of up to 6 * 0.25 = 1.5 units can be climbed, and the headroom
// above is 16 * 0.25 = 4 units.
constexpr int kClimb = 6;
constexpr int kClearance = 1;
constexpr int kLongestEdge = 40;
// This and the next count cells by area, each 1.25 * 1.25 = 1.5625 square units, so an isolated
// patch under 60 * 1.5625 = 93.75 square units is dropped.
constexpr int kSmallestIsland = 60;
constexpr int kSmallestRegion = 400;
constexpr float kOutlineError = 1.0f;

constexpr int kCornersPerPolygon = 6;
constexpr int kSearchNodes = 2048;
constexpr int kLongestPath = 256;
constexpr int kMostCorners = 64;
constexpr int kMostSlidePolygons = 16;
constexpr float kSearchHeight = 200;
constexpr float kFarthestReach = 4096;

// The default filter passes a polygon only if it has some flag bit set, which is why Join sets the
// flags to 1.
const dtQueryFilter kEverywhere;

// Recast's objects must go back through its own free functions, so the deleter is one of those.
template <class T>
using Held = std::unique_ptr<T, void (*)(T*)>;

// Obstacle triangles keep RC_NULL_AREA, so they fill space and take headroom but offer nothing to
// stand on. An empty mesh counts as success and adds nothing.
bool Rasterise(rcContext& context, const Mesh& mesh, bool walkable, rcHeightfield& field) {
  if (mesh.indices.empty()) return true;
  const std::vector<int> indices(mesh.indices.begin(), mesh.indices.end());
  std::vector<unsigned char> areas(mesh.triangleCount(), RC_NULL_AREA);
  const float* points = &mesh.positions.front().x;
  const auto pointCount = static_cast<int>(mesh.positions.size());
  if (walkable) {
    rcMarkWalkableTriangles(&context, kSteepestDegrees, points, pointCount, indices.data(),
                            mesh.triangleCount(), areas.data());
  }
  // The final 1 lets the walkable mark win where two surfaces end within one cell height, 0.25
  // units, of each other.
  return rcRasterizeTriangles(&context, points, pointCount, indices.data(), areas.data(),
                              mesh.triangleCount(), field, 1);
}

Held<rcPolyMesh> BuildPolygons(const Mesh& ground, const std::vector<Asset<Mesh>>& obstacles) {
  // The box follows the ground alone, with 4 units added on top so that an obstacle over the
  // highest ground still counts against its headroom.
  const Vec3 min = ground.bounds().min() - Vec3::Up();
  const Vec3 max = ground.bounds().max() + Vec3::Up() * kHeadroom * kCellHeight;
  int width = 0;
  int depth = 0;
  rcCalcGridSize(&min.x, &max.x, kCell, &width, &depth);

  rcContext context(false);
  const Held<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  const Held<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  const Held<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  Held<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);

  bool built =
      rcCreateHeightfield(&context, *field, width, depth, &min.x, &max.x, kCell, kCellHeight) &&
      Rasterise(context, ground, true, *field);
  for (const Asset<Mesh>& obstacle : obstacles) {
    built = built && Rasterise(context, *obstacle, false, *field);
  }
  if (built) rcFilterWalkableLowHeightSpans(&context, kHeadroom, *field);
  // Each stage needs the results before it: the ground is eroded before distances are measured,
  // and the regions grow from those distances. The first failure skips the rest.
  built = built && rcBuildCompactHeightfield(&context, kHeadroom, kClimb, *field, *open) &&
          rcErodeWalkableArea(&context, kClearance, *open) &&
          rcBuildDistanceField(&context, *open) &&
          rcBuildRegions(&context, *open, 0, kSmallestIsland, kSmallestRegion) &&
          rcBuildContours(&context, *open, kOutlineError, kLongestEdge, *outlines) &&
          rcBuildPolyMesh(&context, *outlines, kCornersPerPolygon, *polygons);
  if (!built || polygons->npolys == 0) polygons.reset();
  return polygons;
}

// Detour copies the input into its own block, so the polygons and the vectors here need not
// outlive the call.
std::unique_ptr<dtNavMesh> Join(rcPolyMesh& polygons, const std::vector<NavMesh::Link>& links) {
  std::fill_n(polygons.flags, polygons.npolys, 1);
  std::vector<float> ends;
  std::vector<float> radii;
  std::vector<unsigned char> directions;
  std::vector<unsigned short> flags(links.size(), 1);
  std::vector<unsigned char> areas(links.size(), RC_WALKABLE_AREA);
  std::vector<unsigned int> ids;
  for (const NavMesh::Link& link : links) {
    ends.insert(ends.end(),
                {link.from.x, link.from.y, link.from.z, link.to.x, link.to.y, link.to.z});
    radii.push_back(link.radius);
    directions.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
    // The id is the link's index: 0, 1, 2 and so on. Detour may leave links out, so FindRoute
    // needs this number to name the right one.
    ids.push_back(static_cast<unsigned int>(ids.size()));
  }
  // No detail mesh is given, so Detour takes heights from the polygons themselves.
  dtNavMeshCreateParams source{};
  source.offMeshConVerts = ends.data();
  source.offMeshConRad = radii.data();
  source.offMeshConFlags = flags.data();
  source.offMeshConAreas = areas.data();
  source.offMeshConDir = directions.data();
  source.offMeshConUserID = ids.data();
  source.offMeshConCount = static_cast<int>(links.size());
  source.verts = polygons.verts;
  source.vertCount = polygons.nverts;
  source.polys = polygons.polys;
  source.polyAreas = polygons.areas;
  source.polyFlags = polygons.flags;
  source.polyCount = polygons.npolys;
  source.nvp = polygons.nvp;
  std::copy_n(polygons.bmin, 3, source.bmin);
  std::copy_n(polygons.bmax, 3, source.bmax);
  source.cs = kCell;
  source.ch = kCellHeight;
  // Searches then go by the distance to the side, whatever the height they are asked at.
  source.walkableClimb = kSearchHeight;
  source.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&source, &data, &size)) return nullptr;
  auto mesh = std::make_unique<dtNavMesh>();
  // On success the mesh owns the data and frees it with its tile. On failure it still belongs to
  // this function.
  if (dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA))) return mesh;
  dtFree(data);
  return nullptr;
}

}  // namespace

NavMesh::NavMesh(const Mesh& ground, const std::vector<Asset<Mesh>>& obstacles,
                 const std::vector<Link>& links) {
  if (ground.indices.empty()) return;
  if (const Held<rcPolyMesh> polygons = BuildPolygons(ground, obstacles)) {
    mesh_ = Join(*polygons, links);
  }
  if (!mesh_) return;
  query_ = std::make_unique<dtNavMeshQuery>();
  // The query keeps a bare pointer to mesh_, which is declared before query_ and so is destroyed
  // after it.
  if (dtStatusFailed(query_->init(mesh_.get(), kSearchNodes))) query_.reset();
}

// Defined here because the unique_ptrs need the complete Detour types, which the header only
// declares.
NavMesh::~NavMesh() = default;

std::optional<NavMesh::Place> NavMesh::Locate(Vec3 point, float reach) const {
  if (!query_) return std::nullopt;
  reach = math::Min(reach, kFarthestReach);
  // A small box is tried first and grows fourfold up to the reach: for a reach of 10 the tries are
  // 1.25, 5 and 10. An infinite reach has been cut to kFarthestReach, so the loop ends.
  for (float tried = math::Min(kCell, reach);; tried = math::Min(tried * 4, reach)) {
    const Vec3 extents(tried, kSearchHeight, tried);
    Place place;
    query_->findNearestPoly(&point.x, &extents.x, &kEverywhere, &place.polygon, &place.point.x);
    // The box is square but the reach is round: at a try of 5, a point 4 aside on both axes is
    // 5.66 away and must wait for a larger box.
    if (place.polygon != 0 && Distance(place.point.xz(), point.xz()) <= tried) return place;
    if (tried >= reach) return std::nullopt;
  }
}

std::optional<Vec3> NavMesh::Sample(Vec3 point, float reach) const {
  const std::optional<Place> place = Locate(point, reach);
  return place ? std::optional(place->point) : std::nullopt;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
  std::vector<Vec3> points;
  for (const NavCorner& corner : FindRoute(from, to)) points.push_back(corner.point);
  return points;
}

std::vector<NavCorner> NavMesh::FindRoute(Vec3 from, Vec3 to) const {
  const std::optional<Place> start = Locate(from, kFarthestReach);
  const std::optional<Place> goal = Locate(to, kFarthestReach);
  if (!start || !goal) return {};

  std::array<dtPolyRef, kLongestPath> corridor{};
  int count = 0;
  float clear = 0;
  Vec3 wall;
  // The corridor is chosen by the middles of edges, which could bend a way that is really straight.
  query_->raycast(start->polygon, &start->point.x, &goal->point.x, &kEverywhere, &clear, &wall.x,
                  corridor.data(), &count, kLongestPath);
  // The cast gives the fraction of the way at which a wall is met, or a huge value if there is
  // none.
  if (clear >= 1) return {{goal->point}};

  query_->findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &kEverywhere,
                   corridor.data(), &count, kLongestPath);
  if (count == 0) return {};
  Vec3 end;
  // When the goal cannot be reached the corridor stops at the polygon found nearest to it, so the
  // end is moved onto that last polygon.
  query_->closestPointOnPoly(corridor[count - 1], &goal->point.x, &end.x, nullptr);
  std::array<Vec3, kMostCorners> corners{};
  std::array<unsigned char, kMostCorners> kinds{};
  std::array<dtPolyRef, kMostCorners> polygons{};
  int cornerCount = 0;
  query_->findStraightPath(&start->point.x, &end.x, corridor.data(), count, &corners.front().x,
                           kinds.data(), polygons.data(), &cornerCount, kMostCorners);
  if (cornerCount < 2) return {{end}};
  std::vector<NavCorner> route;
  for (int index = 0; index < cornerCount; ++index) {
    // The polygon of a flagged corner is the link itself, and its userId is the index that Join
    // stored.
    const dtOffMeshConnection* link = (kinds[index] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)
                                          ? mesh_->getOffMeshConnectionByRef(polygons[index])
                                          : nullptr;
    // The start is where the agent already stands, unless a link begins there.
    if (index == 0 && !link) continue;
    // For a start, a corner A where link 2 begins, a corner B and an end, the route is A with 2,
    // then B and the end with -1.
    route.push_back({corners[index], link ? static_cast<int>(link->userId) : -1});
  }
  return route;
}

Vec3 NavMesh::Slide(Vec3 from, Vec3 to) const {
  const std::optional<Place> start = Locate(from, kCell);
  // One that was put down outside may walk back in.
  if (!start) return to;
  std::array<dtPolyRef, kMostSlidePolygons> visited{};
  int count = 0;
  Vec3 end = start->point;
  // A step against an outer edge ends at a point along that edge instead of crossing it.
  query_->moveAlongSurface(start->polygon, &start->point.x, &to.x, &kEverywhere, &end.x,
                           visited.data(), &count, kMostSlidePolygons);
  // The move does not settle the height, so it is read from the last polygon entered.
  if (count > 0) query_->getPolyHeight(visited[count - 1], &end.x, &end.y);
  return end;
}

}  // namespace engine
