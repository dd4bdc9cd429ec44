#include "engine/render/gl/eye_cover.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>

namespace engine::gl {
namespace {

constexpr int kSide = EyeCover::kSide;
constexpr int kTile = EyeCover::kTile;
constexpr int kTiles = kSide / kTile;

// How far past a line a texel still counts as crossed by it, in texels, besides the way things
// shift as the eye moves: far more than a driver's rounding of where an edge lies.
constexpr float kNearLine = 0.25f;
// How much nearer than a triangle its cover must lie, as a part of the distance and in metres,
// to win the depth test whatever the depth buffer rounds.
constexpr float kNearer = 0.01f;
// A corner that is not this far off the plane through the eye and an edge, as a part of its
// distance, is taken for lying in it.
constexpr float kOffPlane = 1e-4f;
// How far off a texel is covered, in sixteenths of a metre; the largest is for none.
constexpr uint16_t kUncovered = 0xFFFF;
constexpr float kSteps = 16;

uint16_t Steps(float distance) {
  const float steps = std::ceil(distance * kSteps);
  return steps < kUncovered ? static_cast<uint16_t>(steps) : kUncovered;
}

// A run of texels along one side.
struct Span {
  int first = 0;
  int last = -1;
};

// Bounded before they become whole numbers, as either end may lie at infinity.
Span Texels(float low, float high) {
  return {static_cast<int>(std::fmin(std::fmax(std::floor(low), 0.0f), kSide)),
          static_cast<int>(std::fmax(std::fmin(std::floor(high), kSide - 1.0f), -1.0f))};
}

}  // namespace

// Moving the eye by `reach` turns the line of sight to a thing `distance` off by at most
// reach / distance, and where the line meets the face by that times one and the square of how far
// off the face's middle it meets it, or a little more for a turn that is not small.
float EyeCover::Shift(float distance, std::span<const Vec3> placed) const {
  float spread = 1;
  for (const Vec3 at : placed) {
    const Vec2 off = at.xy() * (2.0f / kSide) - Vec2::One();
    spread = math::Max(spread, 1 + off.sqrLength());
  }
  return 0.55f * kSide * math::Min(spread, 3.0f) * reach_ / distance;
}

uint16_t EyeCover::Face::At(int column, int row) const {
  const auto& tile = tiles[(row / kTile) * kTiles + column / kTile];
  return tile ? (*tile)[(row % kTile) * kTile + column % kTile] : kUncovered;
}

uint16_t& EyeCover::Face::Cover(int column, int row) {
  auto& tile = tiles[(row / kTile) * kTiles + column / kTile];
  if (!tile) {
    tile = std::make_unique<std::array<uint16_t, kTile * kTile>>();
    tile->fill(kUncovered);
  }
  return (*tile)[(row % kTile) * kTile + column % kTile];
}

EyeCover::EyeCover(Vec3 eye, float reach, float nearest, float farthest)
    : eye_(eye), reach_(reach), nearest_(nearest), farthest_(farthest) {
  const std::array<std::array<Vec3, 3>, 6> axes{{
      {Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0)},
      {Vec3(0, 0, 1), Vec3(0, 1, 0), Vec3(-1, 0, 0)},
      {Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(0, 1, 0)},
      {Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, -1, 0)},
      {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)},
      {Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, -1)},
  }};
  for (size_t i = 0; i < faces_.size(); ++i) {
    faces_[i].right = axes[i][0];
    faces_[i].up = axes[i][1];
    faces_[i].forward = axes[i][2];
    faces_[i].tiles.resize(static_cast<size_t>(kTiles) * kTiles);
  }
}

std::optional<EyeCover::Placed> EyeCover::Place(const Face& face, const Vec3* corners,
                                                float least) const {
  Placed placed;
  for (size_t k = 0; k < 3; ++k) {
    const Vec3 offset = corners[k] - eye_;
    const float z = Dot(offset, face.forward);
    if (!(z >= least)) return std::nullopt;
    const float half = 0.5f * kSide;
    placed[k] = {(Dot(offset, face.right) / z + 1) * half, (Dot(offset, face.up) / z + 1) * half,
                 z};
  }
  return placed;
}

void EyeCover::Add(std::span<const Vec3> corners, std::span<const int32_t> across,
                   const std::vector<bool>& drawn) {
  const size_t triangles = corners.size() / 3;
  std::vector<bool> counts(triangles);
  for (size_t t = 0; t < triangles; ++t) {
    counts[t] = drawn[t] && std::all_of(&corners[3 * t], &corners[3 * t] + 3, [&](Vec3 corner) {
                  const float distance = (corner - eye_).length();
                  return distance >= nearest_ && distance <= farthest_;
                });
  }
  std::vector<int32_t> inner(across.begin(), across.end());
  for (size_t t = 0; t < triangles; ++t) {
    for (size_t k = 0; k < 3; ++k) {
      const int32_t other = across[3 * t + k];
      if (!counts[t] || other < 0 || !counts[other] || !Inside(corners, across, t, k)) {
        inner[3 * t + k] = -1;
      }
    }
  }
  const std::vector<Sheet> sheets = Sheets(inner, counts, corners);
  for (Face& face : faces_) {
    for (const Sheet& sheet : sheets) Lay(face, sheet, corners, inner);
  }
  patch_ = {};
}

// The corner of a triangle across an edge that is not on it lies on the other side of the plane
// through the eye and the edge from the triangle's own, as the two lie side by side on any face.
bool EyeCover::Inside(std::span<const Vec3> corners, std::span<const int32_t> across,
                      size_t triangle, size_t at) const {
  const int32_t other = across[3 * triangle + at];
  const Vec3 from = corners[3 * triangle + at];
  const Vec3 to = corners[3 * triangle + (at + 1) % 3];
  size_t opposite = 0;
  while (opposite < 2 &&
         (corners[3 * other + opposite] == from || corners[3 * other + opposite] == to)) {
    ++opposite;
  }
  const Vec3 normal = Cross(from - eye_, to - eye_);
  const auto side = [&](Vec3 corner) {
    const Vec3 offset = corner - eye_;
    const float along = Dot(normal, offset);
    return std::abs(along) > kOffPlane * normal.length() * offset.length() ? math::Sign(along)
                                                                           : 0.0f;
  };
  const float mine = side(corners[3 * triangle + (at + 2) % 3]);
  const float theirs = side(corners[3 * other + opposite]);
  return mine * theirs < 0;
}

std::vector<EyeCover::Sheet> EyeCover::Sheets(std::span<const int32_t> inner,
                                              const std::vector<bool>& counts,
                                              std::span<const Vec3> corners) const {
  std::vector<uint32_t> root(counts.size());
  for (uint32_t t = 0; t < root.size(); ++t) root[t] = t;
  const auto find = [&](uint32_t t) {
    while (root[t] != t) t = root[t] = root[root[t]];
    return t;
  };
  for (size_t edge = 0; edge < inner.size(); ++edge) {
    if (inner[edge] >= 0) root[find(static_cast<uint32_t>(edge / 3))] = find(inner[edge]);
  }
  std::vector<int32_t> sheetOf(counts.size(), -1);
  std::vector<Sheet> sheets;
  for (uint32_t t = 0; t < counts.size(); ++t) {
    if (!counts[t]) continue;
    int32_t& sheet = sheetOf[find(t)];
    if (sheet < 0) {
      sheet = static_cast<int32_t>(sheets.size());
      sheets.push_back({.nearest = INFINITY});
    }
    sheets[sheet].triangles.push_back(t);
    for (size_t k = 0; k < 3; ++k) {
      sheets[sheet].nearest =
          math::Min(sheets[sheet].nearest, (corners[3 * t + k] - eye_).length());
    }
  }
  return sheets;
}

// A texel is covered where the sheet holds its middle and none of the sheet's outline crosses it,
// since the sheet then holds the whole texel; it is no farther there than the farthest that the
// sheet's triangles over it may be.
void EyeCover::Lay(Face& face, const Sheet& sheet, std::span<const Vec3> corners,
                   std::span<const int32_t> inner) {
  std::vector<std::optional<Placed>> placed(sheet.triangles.size());
  Vec2 low(INFINITY);
  Vec2 high(-INFINITY);
  for (size_t i = 0; i < placed.size(); ++i) {
    placed[i] = Place(face, &corners[3 * sheet.triangles[i]], nearest_ / 4);
    if (!placed[i]) continue;
    for (const Vec3 corner : *placed[i]) {
      low = Min(low, corner.xy());
      high = Max(high, corner.xy());
    }
  }
  const Span columns = Texels(low.x, high.x);
  const Span rows = Texels(low.y, high.y);
  if (columns.first > columns.last || rows.first > rows.last) return;
  Patch& patch = patch_;
  patch.left = columns.first;
  patch.bottom = rows.first;
  patch.width = columns.last - columns.first + 1;
  patch.height = rows.last - rows.first + 1;
  patch.nearest = sheet.nearest;
  const size_t size = static_cast<size_t>(patch.width) * patch.height;
  patch.farthest.assign(size, 0);
  patch.held.assign(size, 0);
  patch.outlined.assign(size, 0);
  const auto onFace = [&](int32_t triangle) {
    const auto at = std::ranges::lower_bound(sheet.triangles, static_cast<uint32_t>(triangle));
    return placed[at - sheet.triangles.begin()].has_value();
  };
  for (size_t i = 0; i < placed.size(); ++i) {
    if (!placed[i]) continue;
    const uint32_t t = sheet.triangles[i];
    Fill(patch, *placed[i], face, &corners[3 * t]);
    for (size_t k = 0; k < 3; ++k) {
      if (inner[3 * t + k] < 0 || !onFace(inner[3 * t + k])) {
        Outline(patch, (*placed[i])[k], (*placed[i])[(k + 1) % 3]);
      }
    }
  }
  for (int row = 0; row < patch.height; ++row) {
    for (int column = 0; column < patch.width; ++column) {
      const size_t at = static_cast<size_t>(row) * patch.width + column;
      if (!patch.held[at] || patch.outlined[at]) continue;
      uint16_t& covered = face.Cover(column + patch.left, row + patch.bottom);
      covered = std::min(covered, Steps(patch.farthest[at]));
    }
  }
}

namespace {

// For each row of texels from `rows`, the columns of `columns` that its texels may overlap: bounds
// worked out from each edge of the triangle, its corners in order round it, with room to spare for
// how the texel test rounds, so that testing a row over them finds just what a test of the whole
// box would.
void RowSpans(const std::array<Vec2, 3>& at, Span columns, Span rows, std::vector<Span>& spans) {
  const int rowCount = rows.last - rows.first + 1;
  spans.assign(static_cast<size_t>(rowCount), columns);
  for (size_t k = 0; k < 3; ++k) {
    const Vec2 edge = at[(k + 1) % 3] - at[k];
    if (edge.y == 0) continue;
    const double ex = edge.x;
    const double ey = edge.y;
    const double ax = at[k].x;
    const double ay = at[k].y;
    const double wide = 0.5 * (std::abs(ex) + std::abs(ey));
    const double across = std::abs(ey) * (columns.last + 1.0 + std::abs(ax));
    for (int row = 0; row < rowCount; ++row) {
      const double y = rows.first + row + 0.5;
      const double spare = 1e-5 * (std::abs(ex) * (std::abs(y) + std::abs(ay)) + across + wide);
      const double bound = (ex * (y - ay) + ey * ax + wide + spare) / ey - 0.5;
      Span& span = spans[static_cast<size_t>(row)];
      const double first = span.first;
      const double last = span.last;
      if (ey > 0) {
        span.last = static_cast<int>(std::fmax(std::fmin(std::floor(bound) + 1, last), first - 1));
      } else {
        span.first = static_cast<int>(std::fmin(std::fmax(std::ceil(bound) - 1, first), last + 1));
      }
    }
  }
}

}  // namespace

// Each texel whose middle the triangle holds is held, and each that it overlaps at all lies no
// farther than the triangle's plane at the texel's corners: along a line of sight a plane's
// distance changes as one over a straight function of where the line meets the face, so nowhere
// over a texel is it farther than at one of its corners.
void EyeCover::Fill(Patch& patch, const Placed& placed, const Face& face,
                    const Vec3* corners) const {
  std::array<Vec2, 3> at{placed[0].xy(), placed[1].xy(), placed[2].xy()};
  if (Cross(at[1] - at[0], at[2] - at[0]) < 0) std::swap(at[1], at[2]);
  const Vec2 low = Min(Min(at[0], at[1]), at[2]);
  const Vec2 high = Max(Max(at[0], at[1]), at[2]);
  const Span columns = Texels(low.x, high.x);
  const Span rows = Texels(low.y, high.y);
  if (columns.first > columns.last || rows.first > rows.last) return;

  thread_local std::vector<Span> spans;
  RowSpans(at, columns, rows, spans);
  const int rowCount = rows.last - rows.first + 1;

  const Vec3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
  const float height = Dot(normal, corners[0] - eye_);
  const Vec3 along(Dot(normal, face.right), Dot(normal, face.up), Dot(normal, face.forward));
  const int width = columns.last - columns.first + 2;
  thread_local std::vector<float> distances;
  distances.resize(static_cast<size_t>(width) * (rowCount + 1));
  // The corners of the texels that a row of texels tests, below and above it.
  for (int row = 0; row <= rowCount; ++row) {
    Span needed{columns.last + 1, columns.first - 1};
    for (const int each : {row - 1, row}) {
      if (each < 0 || each >= rowCount || spans[each].first > spans[each].last) continue;
      needed.first = math::Min(needed.first, spans[each].first);
      needed.last = math::Max(needed.last, spans[each].last + 1);
    }
    const float y = 2.0f * static_cast<float>(row + rows.first) / kSide - 1;
    for (int column = needed.first; column <= needed.last; ++column) {
      const float x = 2.0f * static_cast<float>(column) / kSide - 1;
      const float z = height / (along.x * x + along.y * y + along.z);
      distances[row * width + column - columns.first] = z > 0 ? z : INFINITY;
    }
  }
  // Tested a row at a time, with what each edge gives the whole row worked out once; each texel
  // still gets the very sums that a test of it alone would.
  std::array<Vec2, 3> edges;
  std::array<float, 3> wides;
  for (size_t k = 0; k < 3; ++k) {
    edges[k] = at[(k + 1) % 3] - at[k];
    wides[k] = 0.5f * (std::abs(edges[k].x) + std::abs(edges[k].y));
  }
  float* farthest = patch.farthest.data();
  uint8_t* held = patch.held.data();
  for (int row = rows.first; row <= rows.last; ++row) {
    const int first = spans[row - rows.first].first;
    const int end = spans[row - rows.first].last + 1;
    const float middle = static_cast<float>(row) + 0.5f;
    std::array<float, 3> rises;
    for (size_t k = 0; k < 3; ++k) rises[k] = edges[k].x * (middle - at[k].y);
    const float* below = distances.data() + (row - rows.first) * width - columns.first;
    const float* above = below + width;
    const ptrdiff_t texels = static_cast<ptrdiff_t>(row - patch.bottom) * patch.width - patch.left;
    for (int column = first; column < end; ++column) {
      const float across = static_cast<float>(column) + 0.5f;
      const float a = rises[0] - edges[0].y * (across - at[0].x);
      const float b = rises[1] - edges[1].y * (across - at[1].x);
      const float c = rises[2] - edges[2].y * (across - at[2].x);
      const bool holds = a >= 0 && b >= 0 && c >= 0;
      const bool overlaps = a + wides[0] >= 0 && b + wides[1] >= 0 && c + wides[2] >= 0;
      const float corner = math::Max(math::Max(below[column], below[column + 1]),
                                     math::Max(above[column], above[column + 1]));
      float& far = farthest[texels + column];
      far = overlaps ? math::Max(far, corner) : far;
      held[texels + column] |= static_cast<uint8_t>(holds && overlaps);
    }
  }
}

void EyeCover::Outline(Patch& patch, Vec3 from, Vec3 to) const {
  const std::array ends{from, to};
  const float reach = kNearLine + Shift(patch.nearest, ends);
  const float top = math::Min(from.y, to.y);
  const float bottom = math::Max(from.y, to.y);
  const int lastRow = patch.bottom + patch.height - 1;
  const int lastColumn = patch.left + patch.width - 1;
  const Span rows = Texels(top - reach, bottom + reach);
  for (int row = math::Max(rows.first, patch.bottom); row <= math::Min(rows.last, lastRow); ++row) {
    const float low = math::Max(static_cast<float>(row) - reach, top);
    const float high = math::Min(static_cast<float>(row + 1) + reach, bottom);
    if (low > high) continue;
    float left = math::Min(from.x, to.x);
    float right = math::Max(from.x, to.x);
    if (bottom - top > 1e-6f) {
      const float slope = (to.x - from.x) / (to.y - from.y);
      const float a = from.x + (low - from.y) * slope;
      const float b = from.x + (high - from.y) * slope;
      left = math::Min(a, b);
      right = math::Max(a, b);
    }
    const Span columns = Texels(left - reach, right + reach);
    for (int column = math::Max(columns.first, patch.left);
         column <= math::Min(columns.last, lastColumn); ++column) {
      patch.outlined[static_cast<size_t>(row - patch.bottom) * patch.width + column - patch.left] =
          1;
    }
  }
}

namespace {

// Whether a texel comes within `reach` of a triangle: each of its edges, moved out that far, leaves
// a corner of the texel on its inner side. One that is barely a triangle touches all.
class Touching {
 public:
  Touching(const std::array<Vec3, 3>& placed, float reach)
      : at_{placed[0].xy(), placed[1].xy(), placed[2].xy()} {
    const float area = Cross(at_[1] - at_[0], at_[2] - at_[0]);
    all_ = std::abs(area) < 1e-3f;
    if (area < 0) std::swap(at_[1], at_[2]);
    for (size_t k = 0; k < 3; ++k) {
      edges_[k] = at_[(k + 1) % 3] - at_[k];
      wides_[k] = 0.5f * (std::abs(edges_[k].x) + std::abs(edges_[k].y));
      reaches_[k] = reach * edges_[k].length();
    }
  }

  bool operator()(int column, int row) const {
    if (all_) return true;
    const Vec2 middle(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f);
    for (size_t k = 0; k < 3; ++k) {
      if (Cross(edges_[k], middle - at_[k]) + wides_[k] + reaches_[k] < 0) return false;
    }
    return true;
  }

 private:
  std::array<Vec2, 3> at_;
  std::array<Vec2, 3> edges_;
  std::array<float, 3> wides_;
  std::array<float, 3> reaches_;
  bool all_ = false;
};

}  // namespace

bool EyeCover::Hides(Vec3 a, Vec3 b, Vec3 c) const {
  const std::array corners{a, b, c};
  for (const Face& face : faces_) {
    const std::optional<Placed> placed = Place(face, corners.data(), math::kEpsilon);
    if (!placed) continue;
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (const Vec3 corner : *placed) {
      low = Min(low, corner.xy());
      high = Max(high, corner.xy());
    }
    if (low.x < 0 || low.y < 0 || high.x > kSide || high.y > kSide) continue;
    float nearest = INFINITY;
    for (const Vec3 corner : corners) nearest = math::Min(nearest, (corner - eye_).length());
    // Along a line of sight, a corner's distance along the face's axis is no more than its
    // distance.
    float least = INFINITY;
    for (const Vec3 corner : *placed) least = math::Min(least, corner.z);
    const float reach = kNearLine + Shift(nearest, *placed);
    const Span columns = Texels(low.x - reach, high.x + reach);
    const Span rows = Texels(low.y - reach, high.y + reach);
    const float beyond = (least * (1 - kNearer) - kNearer - 2 * reach_) * kSteps;
    const Touching touches(*placed, reach);
    for (int row = rows.first; row <= rows.last; ++row) {
      for (int column = columns.first; column <= columns.last; ++column) {
        if (!touches(column, row)) continue;
        const uint16_t covered = face.At(column, row);
        if (covered == kUncovered || static_cast<float>(covered) >= beyond) return false;
      }
    }
    return true;
  }
  return false;
}

// Each edge is looked up by the bits of its two corners, the lesser first, in a table with at least
// twice as many places as there are edges.
std::vector<int32_t> Neighbours(std::span<const Vec3> corners) {
  using Key = std::array<uint32_t, 6>;
  struct Edge {
    Key key;
    int32_t first = -1;
    int32_t second = -1;
    int count = 0;
  };
  const auto bits = [](Vec3 v) {
    return std::tuple(std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y),
                      std::bit_cast<uint32_t>(v.z));
  };
  const size_t places = std::bit_ceil(math::Max<size_t>(2 * corners.size(), 2));
  std::vector<int32_t> table(places, -1);
  std::vector<Edge> edges;
  edges.reserve(corners.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    const size_t next = i % 3 == 2 ? i - 2 : i + 1;
    auto from = bits(corners[i]);
    auto to = bits(corners[next]);
    if (to < from) std::swap(from, to);
    const Key key{std::get<0>(from), std::get<1>(from), std::get<2>(from),
                  std::get<0>(to),   std::get<1>(to),   std::get<2>(to)};
    uint64_t hash = 0;
    for (const uint32_t part : key) hash = (hash ^ part) * 0x9E3779B97F4A7C15ull;
    size_t place = (hash ^ (hash >> 29)) & (places - 1);
    while (table[place] >= 0 && edges[table[place]].key != key) place = (place + 1) & (places - 1);
    if (table[place] < 0) {
      table[place] = static_cast<int32_t>(edges.size());
      edges.push_back({.key = key, .first = static_cast<int32_t>(i), .count = 1});
      continue;
    }
    Edge& edge = edges[table[place]];
    if (++edge.count == 2) edge.second = static_cast<int32_t>(i);
  }
  std::vector<int32_t> across(corners.size(), -1);
  for (const Edge& edge : edges) {
    if (edge.count == 2 && edge.first / 3 != edge.second / 3) {
      across[edge.first] = edge.second / 3;
      across[edge.second] = edge.first / 3;
    }
  }
  return across;
}

}  // namespace engine::gl
