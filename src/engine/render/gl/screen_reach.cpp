#include "engine/render/gl/screen_reach.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <tuple>

namespace engine::gl {
namespace {

float AreaOf(const Rect& area) { return area.width * area.height; }

std::array<Vec3, 8> CornersOf(const Bounds& box) {
  const Vec3 low = box.min();
  const Vec3 high = box.max();
  std::array<Vec3, 8> corners;
  for (size_t corner = 0; corner < 8; ++corner) {
    corners[corner] =
        Vec3(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
  }
  return corners;
}

// The whole pixels that hold the rectangle, inside `bounds`.
Rect Outward(const Rect& area, const Rect& bounds) {
  const Rect whole = Rect::MinMax({std::floor(area.x), std::floor(area.y)},
                                  {std::ceil(area.xMax()), std::ceil(area.yMax())});
  return whole.Intersection(bounds);
}

bool Defines(const Shader& shader, const Material& material, std::string_view name) {
  return std::ranges::find(shader.defines, name) != shader.defines.end() ||
         material.HasKeyword(name);
}

// Where an item's vertex program puts the points of its mesh, as far as the screen can tell.
struct Placement {
  // Anywhere on the screen, as the sky's dome, which lies behind everything.
  bool anywhere = false;
  // Flattened along the light onto a plane, as a planar shadow.
  std::optional<Vec4> plane;
  Vec3 light;
  // Swollen along the normals by this share of the distance to the eye, as an outline.
  float swell = 0;

  static Placement Of(const DrawList::Item& item, const Shader& shader) {
    const Material& material = *item.style.material;
    Placement placement;
    const std::string& program = shader.programFile;
    placement.anywhere = program == "shaders/sky.glsl" && !Defines(shader, material, "CLOUD");
    if (program == "shaders/planar_shadow.glsl") {
      placement.plane = material.GetVector("_Plane");
      placement.light = material.GetVector("_LightDir").xyz();
    }
    if (Defines(shader, material, "OUTLINE")) placement.swell = material.GetFloat("_Width");
    return placement;
  }

  // As planar_shadow.glsl does. It then lifts the point towards the eye, which leaves it where it
  // was on the screen.
  Vec3 operator()(Vec3 point) const {
    if (!plane) return point;
    const float drop = math::Max(-Dot(plane->xyz(), light), 0.2f);
    return point + light * ((Dot(plane->xyz(), point) + plane->w) / drop);
  }

  // The box that the placed points of a box in the world fill; none if they go anywhere.
  std::optional<Bounds> Box(const Bounds& box, Vec3 eye) const {
    if (anywhere) return std::nullopt;
    const std::array<Vec3, 8> corners = CornersOf(box);
    Bounds placed((*this)(corners[0]), {});
    for (const Vec3 corner : corners) placed.Include((*this)(corner));
    if (swell > 0) {
      placed.extents += Vec3(swell * (Distance(eye, placed.center) + placed.extents.length()));
    }
    return placed;
  }
};

// From clip space to the pass's pixels; none behind the eye.
std::optional<Vec2> PixelOf(Vec4 clip, const Pass& pass) {
  if (!(clip.w > 1e-4f)) return std::nullopt;
  const Vec2 onScreen(clip.x / clip.w, clip.y / clip.w);
  return pass.viewport.min() + (onScreen * 0.5f + Vec2(0.5f)) * pass.viewport.size();
}

// The whole pixels of the pass's viewport that points of the world fall on, all of them if a
// point lies behind the eye.
Rect CoveredBy(std::span<const Vec3> points, const Mat4& toClip, const Pass& pass) {
  const Rect viewport = Outward(pass.viewport, pass.viewport);
  Vec2 least(std::numeric_limits<float>::max());
  Vec2 most(std::numeric_limits<float>::lowest());
  for (Vec3 point : points) {
    const std::optional<Vec2> pixel = PixelOf(toClip * Vec4(point, 1), pass);
    if (!pixel) return viewport;
    least = Min(least, *pixel);
    most = Max(most, *pixel);
  }
  // A pixel more on each side, against the driver's rounding.
  return Outward(Rect::MinMax(least, most).Expanded(1), viewport);
}

}  // namespace

std::vector<Rect> OpaqueAreas(const DrawList& list, const DrawList::Item& item, const Pass& pass) {
  const Material& material = *item.style.material;
  const Shader* shader = material.shader().get();
  if (item.mesh || item.style.texture || material.GetTexture() || !shader ||
      shader->programFile != "shaders/unlit.glsl" || !shader->defines.empty() ||
      !material.keywords().empty() || shader->blendOnce ||
      (shader->blend != Blend::Opaque && shader->blend != Blend::Alpha) || item.tint.a < 1 ||
      material.color().a < 1) {
    return {};
  }
  std::optional<Rect> clip;
  if (item.style.clip) {
    clip = Rect(pass.clipOrigin + item.style.clip->min() * pass.clipScale,
                item.style.clip->size() * pass.clipScale);
  }
  std::vector<Rect> areas;
  // Two triangles at a time that fill a rectangle along the rows and columns: each corner on its
  // edges.
  constexpr size_t kQuad = 6;
  constexpr float kNear = 1e-3f;
  for (size_t first = item.firstIndex; first + kQuad <= item.firstIndex + item.indexCount;
       first += kQuad) {
    std::array<Vec2, kQuad> corners;
    bool plain = true;
    for (size_t i = 0; i < kQuad && plain; ++i) {
      const BatchVertex& vertex = list.vertices()[list.indices()[first + i]];
      const std::optional<Vec2> pixel =
          PixelOf(list.view().matrix() * (item.matrix * Vec4(vertex.position, 1)), pass);
      plain = pixel && vertex.color >> 24 == 0xFF;
      if (plain) corners[i] = *pixel;
    }
    if (!plain) continue;
    Vec2 least = corners[0];
    Vec2 most = corners[0];
    for (Vec2 corner : corners) {
      least = Min(least, corner);
      most = Max(most, corner);
    }
    const auto onEdges = [&](Vec2 corner) {
      return (std::abs(corner.x - least.x) < kNear || std::abs(corner.x - most.x) < kNear) &&
             (std::abs(corner.y - least.y) < kNear || std::abs(corner.y - most.y) < kNear);
    };
    if (!std::ranges::all_of(corners, onEdges)) continue;
    const Rect inside = Rect::MinMax({std::ceil(least.x), std::ceil(least.y)},
                                     {std::floor(most.x), std::floor(most.y)});
    areas.push_back(clip ? inside.Intersection(*clip) : inside);
  }
  return areas;
}

namespace {

// A mesh that covers more than this many pixels marks the squares round its triangles one by one,
// and not its whole box on the screen.
constexpr float kLargeOnScreen = 128 * 128;

// A mesh's triangles in a few boxes of their own, by where they lie, so that a large mesh on the
// screen marks less than its whole box. Kept for as long as the mesh stays as it is; none for a
// mesh that changes its shape as it moves.
struct MeshParts {
  std::weak_ptr<const void> mesh;
  int revision = 0;
  std::vector<Bounds> parts;
};
std::map<std::tuple<const void*, uint32_t, uint32_t>, MeshParts>& KnownParts() {
  static std::map<std::tuple<const void*, uint32_t, uint32_t>, MeshParts> known;
  return known;
}

const std::vector<Bounds>* PartsOf(const DrawList::Item& item) {
  constexpr int kCells = 4;
  const Mesh& mesh = *item.mesh;
  if (mesh.deformations() > 0 || mesh.positions.empty()) return nullptr;
  auto& known = KnownParts();
  MeshParts& entry = known[{mesh.revision().identity(), item.firstIndex, item.indexCount}];
  if (!entry.mesh.expired() && entry.revision == mesh.revision().number()) return &entry.parts;
  entry = {mesh.revision().watch(), mesh.revision().number(), {}};
  const Bounds box = mesh.bounds();
  const Vec3 cell = Max(box.size() / kCells, Vec3(1e-6f));
  std::map<int, Bounds> cells;
  const std::vector<uint32_t>& indices = mesh.indices;
  const size_t end = item.indexCount > 0 ? item.firstIndex + item.indexCount : indices.size();
  for (size_t i = item.firstIndex; i + 2 < end; i += 3) {
    const Vec3 a = mesh.positions[indices[i]];
    const Vec3 b = mesh.positions[indices[i + 1]];
    const Vec3 c = mesh.positions[indices[i + 2]];
    const Vec3 at = ((a + b + c) / 3 - box.min()) / cell;
    const auto index = [&](float value) {
      return std::clamp(static_cast<int>(value), 0, kCells - 1);
    };
    const int key = (index(at.x) * kCells + index(at.y)) * kCells + index(at.z);
    const auto [found, isNew] = cells.try_emplace(key, a, Vec3());
    found->second.Include(a);
    found->second.Include(b);
    found->second.Include(c);
  }
  for (const auto& [key, part] : cells) entry.parts.push_back(part);
  return &entry.parts;
}

// Twice the area of the triangle, positive where its corners run anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y); }

// The corners of the smallest convex shape round the points, anticlockwise.
std::vector<Vec2> Hull(std::vector<Vec2> points) {
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
  std::vector<Vec2> hull;
  for (int round = 0; round < 2; ++round) {
    const size_t start = hull.size();
    for (const Vec2 point : points) {
      while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 0) {
        hull.pop_back();
      }
      hull.push_back(point);
    }
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

// Whether the area lies inside the convex shape, with a pixel to spare.
bool Inside(std::span<const Vec2> hull, const Rect& area) {
  const Rect spared = area.Expanded(1);
  for (const Vec2 corner :
       {spared.min(), spared.max(), Vec2(spared.x, spared.yMax()), Vec2(spared.xMax(), spared.y)}) {
    for (size_t i = 0; i < hull.size(); ++i) {
      if (Turn(hull[i], hull[(i + 1) % hull.size()], corner) < 0) return false;
    }
  }
  return true;
}

}  // namespace

void ReachedAreas::Mark(const Rect& area) {
  if (area.empty()) return;
  if (!areas.empty()) {
    const Rect both = areas.back().Union(area);
    if (AreaOf(both) <= 1.5f * (AreaOf(areas.back()) + AreaOf(area))) {
      areas.back() = both;
      return;
    }
  }
  areas.push_back(area);
}

template <class Tiles>
void MarkReach(Tiles& tiles, const DrawList& list, const DrawList::Item& item, const Pass& pass) {
  const Shader* shader = item.style.material->shader().get();
  if (!shader) return;
  std::optional<Rect> clip;
  if (item.style.clip) {
    clip = Rect(pass.clipOrigin + item.style.clip->min() * pass.clipScale,
                item.style.clip->size() * pass.clipScale);
  }
  const Rect viewport = Outward(pass.viewport, pass.viewport);
  const auto mark = [&](const Rect& area) {
    tiles.Mark(clip ? area.Intersection(clip->Expanded(1)) : area);
  };
  const Mat4& toClip = list.view().matrix();
  if (!item.mesh) {
    // Loose triangles, such as a system's particles, lie anywhere: each counts on its own.
    const std::vector<BatchVertex>& vertices = list.vertices();
    const std::vector<uint32_t>& indices = list.indices();
    for (size_t i = item.firstIndex; i + 2 < item.firstIndex + item.indexCount; i += 3) {
      std::array<Vec3, 3> corners;
      for (size_t k = 0; k < 3; ++k) {
        corners[k] = (item.matrix * Vec4(vertices[indices[i + k]].position, 1)).xyz();
      }
      mark(CoveredBy(corners, toClip, pass));
    }
    return;
  }
  const Placement placement = Placement::Of(item, *shader);
  const std::optional<Bounds> box = placement.Box(item.bounds, list.view().position());
  if (!box) return mark(viewport);
  std::array<Vec3, 8> corners = CornersOf(*box);
  const Rect area = CoveredBy(corners, toClip, pass);
  const std::vector<Bounds>* parts =
      AreaOf(area) < kLargeOnScreen || placement.swell > 0 || clip ? nullptr : PartsOf(item);
  if (!parts) return mark(area);
  for (const Bounds& part : *parts) {
    corners = CornersOf(part);
    for (Vec3& corner : corners) corner = placement(item.matrix.MultiplyPoint(corner));
    mark(CoveredBy(corners, toClip, pass));
  }
}

void ForgetGoneMeshes() {
  std::erase_if(KnownParts(), [](const auto& entry) { return entry.second.mesh.expired(); });
}

template void MarkReach(ChangedTiles& tiles, const DrawList& list, const DrawList::Item& item,
                        const Pass& pass);
template void MarkReach(ReachedAreas& tiles, const DrawList& list, const DrawList::Item& item,
                        const Pass& pass);

void MarkOpaque(ChangedTiles& tiles, const DrawList& list, const DrawList::Item& item,
                const Pass& pass) {
  for (const Rect& area : OpaqueAreas(list, item, pass)) tiles.MarkInside(area);
}

Rect BetweenOpaqueBands(const DrawList& overlay, const Pass& pass) {
  const Rect& whole = pass.viewport;
  std::vector<Rect> bands;
  for (const DrawList::Item& item : overlay.items()) {
    for (const Rect& area : OpaqueAreas(overlay, item, pass)) {
      if (area.x <= whole.x && area.xMax() >= whole.xMax() && !area.empty()) bands.push_back(area);
    }
  }
  float bottom = whole.y;
  float top = whole.yMax();
  // Bands that touch or overlap one another cover their rows together.
  for (bool grown = true; grown;) {
    grown = false;
    for (const Rect& band : bands) {
      if (band.y <= bottom && band.yMax() > bottom && band.yMax() < top) {
        bottom = band.yMax();
        grown = true;
      }
      if (band.yMax() >= top && band.y < top && band.y > bottom) {
        top = band.y;
        grown = true;
      }
    }
  }
  return Rect::MinMax({whole.x, bottom}, {whole.xMax(), top});
}

std::vector<PixelArea> Disjoint(std::span<const Rect> areas, int width, int height) {
  std::vector<int> edges;
  for (const Rect& area : areas) {
    edges.push_back(std::clamp(math::RoundToInt(area.y), 0, height));
    edges.push_back(std::clamp(math::RoundToInt(area.yMax()), 0, height));
  }
  std::ranges::sort(edges);
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<PixelArea> parts;
  std::vector<std::pair<int, int>> runs;
  for (size_t band = 0; band + 1 < edges.size(); ++band) {
    const int bottom = edges[band];
    const int top = edges[band + 1];
    runs.clear();
    for (const Rect& area : areas) {
      if (math::RoundToInt(area.y) > bottom || math::RoundToInt(area.yMax()) < top) continue;
      const int left = std::clamp(math::RoundToInt(area.x), 0, width);
      const int right = std::clamp(math::RoundToInt(area.xMax()), 0, width);
      if (left < right) runs.emplace_back(left, right);
    }
    std::ranges::sort(runs);
    for (size_t i = 0; i < runs.size();) {
      int right = runs[i].second;
      size_t next = i + 1;
      for (; next < runs.size() && runs[next].first <= right; ++next) {
        right = std::max(right, runs[next].second);
      }
      parts.push_back({runs[i].first, bottom, right, top});
      i = next;
    }
  }
  return parts;
}

std::optional<std::vector<Vec2>> CoveredArea(const DrawList& list, const DrawList::Item& item,
                                             const Pass& pass) {
  constexpr size_t kMostCorners = 3 * 256;
  const Mesh* mesh = item.mesh;
  const Material& material = *item.style.material;
  const Shader* shader = material.shader().get();
  if (!mesh || !item.opaque || !shader || shader->blend != Blend::Opaque || shader->blendOnce ||
      shader->depthTest == DepthTest::Hidden || item.tint.a < 1 || item.style.clip ||
      Defines(*shader, material, "CUTOUT") || mesh->indices.empty() ||
      mesh->indices.size() > kMostCorners || item.firstIndex > 0 || item.indexCount > 0) {
    return std::nullopt;
  }
  const Placement placement = Placement::Of(item, *shader);
  if (placement.anywhere || placement.plane || placement.swell > 0) return std::nullopt;
  // Wholly between the near and far planes and inside the camera's viewport, so that no part of
  // it is cut away.
  const Mat4 toClip = list.view().matrix() * item.matrix;
  const Rect& viewport = pass.viewport;
  std::vector<Vec2> corners;
  for (const Vec3 position : mesh->positions) {
    const Vec4 clip = toClip * Vec4(position, 1);
    const std::optional<Vec2> pixel = PixelOf(clip, pass);
    if (!pixel || !(math::Abs(clip.z) <= clip.w) || pixel->x < viewport.x ||
        pixel->y < viewport.y || pixel->x > viewport.xMax() || pixel->y > viewport.yMax()) {
      return std::nullopt;
    }
    corners.push_back(*pixel);
  }
  // Side by side, all facing one way and filling the shape round them: no gap between them.
  float filled = 0;
  float way = 0;
  const std::vector<uint32_t>& indices = mesh->indices;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const float turn = Turn(corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]]);
    if (turn * way < 0) return std::nullopt;
    if (turn != 0) way = turn;
    filled += math::Abs(turn);
  }
  std::vector<Vec2> hull = Hull(corners);
  float around = 0;
  for (size_t i = 1; i + 1 < hull.size(); ++i) around += Turn(hull[0], hull[i], hull[i + 1]);
  if (hull.size() < 3 || math::Abs(filled - around) > 1e-3f * around) return std::nullopt;
  return hull;
}

std::optional<Rect> BoxOnScreen(const DrawList& list, const DrawList::Item& item,
                                const Pass& pass) {
  const Shader* shader = item.style.material->shader().get();
  if (!item.mesh || !shader) return std::nullopt;
  const std::optional<Bounds> box =
      Placement::Of(item, *shader).Box(item.bounds, list.view().position());
  if (!box) return std::nullopt;
  return CoveredBy(CornersOf(*box), list.view().matrix(), pass);
}

std::vector<bool> Unhidden(const DrawList& list, const Pass& pass,
                           const std::vector<std::vector<Vec2>>& covered) {
  std::vector<bool> shown(list.items().size(), true);
  if (covered.empty()) return shown;
  for (size_t i = 0; i < shown.size(); ++i) {
    const std::optional<Rect> area = BoxOnScreen(list, list.items()[i], pass);
    shown[i] = !area ||
               std::ranges::none_of(covered, [&](const auto& hull) { return Inside(hull, *area); });
  }
  return shown;
}

std::optional<Rect> RectInside(std::span<const Vec2> hull) {
  if (hull.size() < 3) return std::nullopt;
  Vec2 least(std::numeric_limits<float>::max());
  Vec2 most(std::numeric_limits<float>::lowest());
  Vec2 middle;
  for (const Vec2 corner : hull) {
    least = Min(least, corner);
    most = Max(most, corner);
    middle = middle + corner / static_cast<float>(hull.size());
  }
  // The corners' middle lies inside a convex shape: from there the rectangle of the shape's
  // proportions grows for as long as it stays inside.
  const Vec2 half = (most - least) * 0.5f;
  const auto scaled = [&](float share) {
    const Rect area = Rect::MinMax(middle - half * share, middle + half * share);
    return Rect::MinMax({std::ceil(area.x), std::ceil(area.y)},
                        {std::floor(area.xMax()), std::floor(area.yMax())});
  };
  constexpr int kSteps = 12;
  float inside = 0;
  float outside = 1;
  for (int step = 0; step < kSteps; ++step) {
    const float share = (inside + outside) / 2;
    (Inside(hull, scaled(share)) ? inside : outside) = share;
  }
  const Rect area = scaled(inside);
  if (area.empty() || !Inside(hull, area)) return std::nullopt;
  return area;
}

std::vector<Rect> Around(const Rect& area, const Rect& hole) {
  const Rect cut = area.Intersection(hole);
  if (cut.empty()) return {area};
  std::vector<Rect> parts;
  for (const Rect& part : {Rect::MinMax(area.min(), {area.xMax(), cut.y}),
                           Rect::MinMax({area.x, cut.yMax()}, area.max()),
                           Rect::MinMax({area.x, cut.y}, {cut.x, cut.yMax()}),
                           Rect::MinMax({cut.xMax(), cut.y}, {area.xMax(), cut.yMax()})}) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

}  // namespace engine::gl
