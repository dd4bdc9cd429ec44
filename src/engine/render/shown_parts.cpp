#include "engine/render/shown_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "engine/math/scalar.h"

namespace engine {
namespace {

// A sprite is drawn in squares of this many texels, leaving out those that show nothing.
constexpr int kTile = 16;
// Filtering reads this far into the squares beside.
constexpr int kFilterReach = 2;
// Where more than this share of a sprite shows, it is drawn whole.
constexpr float kMostShown = 0.8f;
// A software driver fills a few large triangles much faster than the many thin ones of the
// squares' rows, so an outline round them all is drawn in their place unless it is this many
// times larger.
constexpr int kMostOutlined = 2;
// Nor is it drawn where it spares less than this share of the picture.
constexpr float kMostInOutline = 0.9f;
// Filtering reads a texel up to half a texel beyond its edges; a quarter more allows for the
// device's rounding.
constexpr float kTexelReach = 0.75f;
// The most corners of an outline: each edge inside its fan is filled along both of its sides.
constexpr size_t kMostCorners = 16;
// A picture of rays round its middle, such as a turning light, is outlined as a star instead where
// that is this much smaller: its corners reach out along each ray and in between them, each ray
// three, so twelve rays take this many.
constexpr size_t kMostStarCorners = 36;
// A star is drawn in place of the convex outline only where it is smaller than this share of it.
constexpr float kStarShare = 0.85f;
// The star is first found in this many directions round the middle, the picture's corners besides.
constexpr int kStarDirections = 720;
// And a row's texels are taken this many together.
constexpr int kStarPiece = 4;

ShownPart Whole() { return {{0, 0}, {0, 1}, {1, 1}, {1, 0}}; }

// Which squares of a picture show something, counting those that filtering reads into.
struct Squares {
  int columns = 0;
  int rows = 0;
  std::vector<bool> shown;
  int count = 0;

  bool At(int column, int row) const { return shown[static_cast<size_t>(row) * columns + column]; }
};

Squares SquaresShown(std::span<const uint8_t> pixels, int width, int height) {
  Squares squares{.columns = (width + kTile - 1) / kTile, .rows = (height + kTile - 1) / kTile};
  squares.shown.assign(static_cast<size_t>(squares.columns) * squares.rows, false);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (pixels[(static_cast<size_t>(y) * width + x) * 4 + 3] == 0) continue;
      // Every square that a texel this near to reaches into.
      for (int row = std::max(0, (y - kFilterReach) / kTile);
           row <= std::min(squares.rows - 1, (y + kFilterReach) / kTile); ++row) {
        for (int column = std::max(0, (x - kFilterReach) / kTile);
             column <= std::min(squares.columns - 1, (x + kFilterReach) / kTile); ++column) {
          squares.shown[static_cast<size_t>(row) * squares.columns + column] = true;
        }
      }
    }
  }
  squares.count = static_cast<int>(std::ranges::count(squares.shown, true));
  return squares;
}

// Where squares lie in the picture, from 0 to 1 each way.
struct Grid {
  int width = 0;
  int height = 0;

  float Across(int column) const {
    return std::min(1.0f, static_cast<float>(column * kTile) / width);
  }
  float Up(int row) const { return std::min(1.0f, static_cast<float>(row * kTile) / height); }
};

// The runs of shown squares along each row, as their first column and the one past their last.
using Runs = std::vector<std::vector<std::pair<int, int>>>;

Runs RunsOf(const Squares& squares) {
  Runs runs(squares.rows);
  for (int row = 0; row < squares.rows; ++row) {
    for (int column = 0; column < squares.columns;) {
      if (!squares.At(column, row)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < squares.columns && squares.At(column, row)) ++column;
      runs[row].emplace_back(first, column);
    }
  }
  return runs;
}

// Where the runs of a neighbouring row begin or end strictly inside a run, its edge gets a corner
// too, so that neighbouring parts meet corner to corner, as a driver fills them without a gap or
// a pixel drawn twice.
std::vector<int> Breaks(const Runs& runs, int row, int first, int end) {
  std::vector<int> columns;
  if (row < 0 || row >= static_cast<int>(runs.size())) return columns;
  for (const auto& [from, to] : runs[row]) {
    for (const int edge : {from, to}) {
      if (edge > first && edge < end) columns.push_back(edge);
    }
  }
  return columns;
}

// Each run as a fan round its middle, where no corner lies in line with two others.
std::vector<ShownPart> PartsOfRuns(const Runs& runs, const Grid& grid) {
  std::vector<ShownPart> parts;
  for (int row = 0; row < static_cast<int>(runs.size()); ++row) {
    for (const auto& [first, end] : runs[row]) {
      // Round the part from its left bottom corner: up, along the top, down and back.
      ShownPart part{{grid.Across(first), grid.Up(row)}, {grid.Across(first), grid.Up(row + 1)}};
      for (const int column : Breaks(runs, row + 1, first, end)) {
        part.emplace_back(grid.Across(column), grid.Up(row + 1));
      }
      part.emplace_back(grid.Across(end), grid.Up(row + 1));
      part.emplace_back(grid.Across(end), grid.Up(row));
      std::vector<int> below = Breaks(runs, row - 1, first, end);
      std::ranges::reverse(below);
      for (const int column : below) part.emplace_back(grid.Across(column), grid.Up(row));
      part.push_back(part.front());
      const Vec2 middle((grid.Across(first) + grid.Across(end)) / 2,
                        (grid.Up(row) + grid.Up(row + 1)) / 2);
      part.insert(part.begin(), middle);
      parts.push_back(std::move(part));
    }
  }
  return parts;
}

// Twice the area that turning from `a` to `b` to `c` sweeps, positive counterclockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - a); }

float AreaOf(std::span<const Vec2> outline) {
  float twice = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
  }
  return twice / 2;
}

// The smallest convex outline round the points, counterclockwise, with no corner in line with
// its neighbours.
std::vector<Vec2> HullOf(std::vector<Vec2> points) {
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return {};
  // Its lower side from left to right, then its upper side back.
  std::vector<Vec2> hull;
  for (int side = 0; side < 2; ++side) {
    const size_t floor = hull.size();
    for (const Vec2 point : points) {
      while (hull.size() >= floor + 2 && Turn(hull.end()[-2], hull.back(), point) <= 0) {
        hull.pop_back();
      }
      hull.push_back(point);
    }
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull.size() >= 3 ? hull : std::vector<Vec2>{};
}

// Where the side before `b` and the side after `c`, drawn on, meet beyond the side from `b` to
// `c`; none if they part.
std::optional<Vec2> MeetingBeyond(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const Vec2 along = b - a;
  const Vec2 back = c - d;
  const float across = Cross(along, back);
  if (across >= -1e-6f) return std::nullopt;
  const float t = Cross(c - b, back) / across;
  const float s = Cross(c - b, along) / across;
  if (t < 0 || s < 0) return std::nullopt;
  return b + along * t;
}

// A convex outline with at most `most` corners round it: each time, the side whose neighbours,
// drawn on until they meet, add the least.
std::vector<Vec2> WithFewCorners(std::vector<Vec2> outline, size_t most) {
  while (outline.size() > most) {
    const size_t count = outline.size();
    std::optional<size_t> best;
    Vec2 meeting;
    float least = INFINITY;
    for (size_t i = 0; i < count; ++i) {
      const Vec2 b = outline[i];
      const Vec2 c = outline[(i + 1) % count];
      const std::optional<Vec2> met =
          MeetingBeyond(outline[(i + count - 1) % count], b, c, outline[(i + 2) % count]);
      if (!met) continue;
      const float added = std::abs(Turn(b, *met, c)) / 2;
      if (added < least) {
        least = added;
        best = i;
        meeting = *met;
      }
    }
    if (!best) break;
    outline[*best] = meeting;
    outline.erase(outline.begin() + static_cast<ptrdiff_t>((*best + 1) % count));
  }
  return outline;
}

// The convex outline cut to the picture, from (0, 0) to `size`.
std::vector<Vec2> CutToPicture(std::vector<Vec2> outline, Vec2 size) {
  // Each edge of the picture as a point on it and the way inwards.
  const std::array<std::pair<Vec2, Vec2>, 4> edges{
      {{{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {size, {-1, 0}}, {size, {0, -1}}}};
  for (const auto& [on, inwards] : edges) {
    std::vector<Vec2> cut;
    for (size_t i = 0; i < outline.size(); ++i) {
      const Vec2 from = outline[i];
      const Vec2 to = outline[(i + 1) % outline.size()];
      const float fromIn = Dot(from - on, inwards);
      const float toIn = Dot(to - on, inwards);
      if (fromIn >= 0) cut.push_back(from);
      if ((fromIn >= 0) != (toIn >= 0)) {
        Vec2 crossing = from + (to - from) * (fromIn / (fromIn - toIn));
        // Exactly on the edge, so that it meets the picture's own corners.
        if (inwards.x != 0) crossing.x = on.x;
        if (inwards.y != 0) crossing.y = on.y;
        cut.push_back(crossing);
      }
    }
    outline = std::move(cut);
  }
  return outline.size() >= 3 ? outline : std::vector<Vec2>{};
}

// The outline, in texels, of every point where filtering reads a texel that is not clear.
std::vector<Vec2> OutlineOfTexels(std::span<const uint8_t> pixels, int width, int height) {
  std::vector<Vec2> corners;
  const Vec2 size(static_cast<float>(width), static_cast<float>(height));
  const auto add = [&](float x, float y) {
    corners.emplace_back(std::clamp(x, 0.0f, size.x), std::clamp(y, 0.0f, size.y));
  };
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = &pixels[static_cast<size_t>(y) * width * 4];
    int first = 0;
    while (first < width && row[first * 4 + 3] == 0) ++first;
    if (first == width) continue;
    int last = width - 1;
    while (row[last * 4 + 3] == 0) --last;
    const float low = static_cast<float>(y) - kTexelReach;
    const float high = static_cast<float>(y + 1) + kTexelReach;
    for (const float x :
         {static_cast<float>(first) - kTexelReach, static_cast<float>(last + 1) + kTexelReach}) {
      add(x, low);
      add(x, high);
    }
  }
  return CutToPicture(WithFewCorners(HullOf(std::move(corners)), kMostCorners), size);
}

// The outline, in texels, as one fan round `middle`, in fractions of the picture.
ShownPart FanOf(std::span<const Vec2> outline, Vec2 middle, Vec2 size) {
  ShownPart part{middle / size};
  for (const Vec2 corner : outline) part.push_back(corner / size);
  part.push_back(part[1]);
  return part;
}

Vec2 MiddleOf(std::span<const Vec2> outline) {
  Vec2 middle;
  for (const Vec2 corner : outline) middle += corner / static_cast<float>(outline.size());
  return middle;
}

// The turn of a direction from the middle, from 0 to a whole turn.
float TurnOf(Vec2 from) {
  const float turn = std::atan2(from.y, from.x);
  return turn < 0 ? turn + math::kTwoPi : turn;
}

// The directions round `middle` in which a star is first found, in order: evenly spread, and the
// picture's corners among them, so that no part of it turns past a corner.
std::vector<float> StarTurns(Vec2 size, Vec2 middle) {
  std::vector<float> turns;
  for (int i = 0; i < kStarDirections; ++i) turns.push_back(math::kTwoPi * i / kStarDirections);
  for (const Vec2 corner : {Vec2(0, 0), Vec2(size.x, 0), size, Vec2(0, size.y)}) {
    turns.push_back(TurnOf(corner - middle));
  }
  std::ranges::sort(turns);
  turns.erase(std::unique(turns.begin(), turns.end()), turns.end());
  return turns;
}

// How far out each part between two directions shows, from its first direction on, as the boxes
// of texels that show are added.
class StarReach {
 public:
  StarReach(std::span<const float> turns, Vec2 middle)
      : turns_(turns), middle_(middle), farthest_(turns.size(), 0.5f) {}

  const std::vector<float>& farthest() const { return farthest_; }

  // The box from (x0, y0) to (x1, y1) shows.
  void Add(float x0, float y0, float x1, float y1) {
    const std::array<Vec2, 4> corners{Vec2(x0, y0) - middle_, Vec2(x1, y0) - middle_,
                                      Vec2(x1, y1) - middle_, Vec2(x0, y1) - middle_};
    float far = 0;
    for (const Vec2 corner : corners) far = std::max(far, corner.length());
    if (x0 <= middle_.x && middle_.x <= x1 && y0 <= middle_.y && middle_.y <= y1) {
      for (float& each : farthest_) each = std::max(each, far);
      return;
    }
    // The turns of its corners from that of its own middle, which lie within half a turn of it.
    const float own = TurnOf((corners[0] + corners[2]) / 2);
    float low = 0;
    float high = 0;
    for (const Vec2 corner : corners) {
      float off = TurnOf(corner) - own;
      if (off > math::kPi) off -= math::kTwoPi;
      if (off < -math::kPi) off += math::kTwoPi;
      low = std::min(low, off);
      high = std::max(high, off);
    }
    const size_t first = PartOf(Wrapped(own + low));
    const size_t last = PartOf(Wrapped(own + high));
    for (size_t part = first;; part = (part + 1) % turns_.size()) {
      farthest_[part] = std::max(farthest_[part], far);
      if (part == last) break;
    }
  }

 private:
  static float Wrapped(float turn) {
    return turn < 0 ? turn + math::kTwoPi : turn >= math::kTwoPi ? turn - math::kTwoPi : turn;
  }
  size_t PartOf(float turn) const {
    return static_cast<size_t>(std::ranges::upper_bound(turns_, turn) - turns_.begin()) - 1;
  }

  std::span<const float> turns_;
  Vec2 middle_;
  std::vector<float> farthest_;
};

// An outline round `middle`, counterclockwise, that holds what the triangles from the middle to
// each two corners after one another hold: every point of each direction out to the farthest that
// shows in it. As many corners as directions, each as far out as the parts beside it need.
std::vector<Vec2> FineStarOf(std::span<const uint8_t> pixels, int width, int height, Vec2 middle) {
  const Vec2 size(static_cast<float>(width), static_cast<float>(height));
  const std::vector<float> turns = StarTurns(size, middle);
  const size_t count = turns.size();
  StarReach reach(turns, middle);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = &pixels[static_cast<size_t>(y) * width * 4];
    for (int x = 0; x < width;) {
      if (row[x * 4 + 3] == 0) {
        ++x;
        continue;
      }
      const int first = x;
      while (x < width && x - first < kStarPiece && row[x * 4 + 3] != 0) ++x;
      reach.Add(std::max(0.0f, first - kTexelReach), std::max(0.0f, y - kTexelReach),
                std::min(size.x, x + kTexelReach), std::min(size.y, y + 1 + kTexelReach));
    }
  }
  // A triangle from the middle holds a part's arc where its corners lie as far out as the arc's
  // tangent at its middle.
  std::vector<float> needed(count);
  for (size_t part = 0; part < count; ++part) {
    const float end = part + 1 < count ? turns[part + 1] : turns[0] + math::kTwoPi;
    needed[part] = reach.farthest()[part] / std::cos((end - turns[part]) / 2);
  }
  std::vector<Vec2> star;
  for (size_t at = 0; at < count; ++at) {
    const float out = std::max(needed[at], needed[(at + count - 1) % count]);
    star.push_back(middle + Vec2(std::cos(turns[at]), std::sin(turns[at])) * out);
  }
  return star;
}

// The star with at most `most` corners, still round what it held: each time, the corner that
// turns inwards whose leaving out adds the least, or the side whose neighbours, drawn on until
// they meet, add the least, while every triangle from the middle still turns the same way.
std::vector<Vec2> StarWithFewCorners(std::vector<Vec2> star, Vec2 middle, size_t most) {
  while (star.size() > most) {
    const size_t count = star.size();
    const auto at = [&](size_t i, size_t ahead) { return star[(i + ahead) % count]; };
    float least = INFINITY;
    size_t best = 0;
    std::optional<Vec2> meeting;
    for (size_t i = 0; i < count; ++i) {
      const Vec2 before = at(i, count - 1);
      const Vec2 after = at(i, 1);
      const float inwards = Turn(before, star[i], after);
      if (inwards <= 0 && Turn(middle, before, after) > 0 && -inwards / 2 < least) {
        least = -inwards / 2;
        best = i;
        meeting.reset();
      }
      const std::optional<Vec2> met = MeetingBeyond(before, star[i], after, at(i, 2));
      if (!met || Turn(middle, before, *met) <= 0 || Turn(middle, *met, at(i, 2)) <= 0) continue;
      const float added = std::abs(Turn(star[i], *met, after)) / 2;
      if (added < least) {
        least = added;
        best = i;
        meeting = met;
      }
    }
    if (least == INFINITY) break;
    if (meeting) {
      star[best] = *meeting;
      star.erase(star.begin() + static_cast<ptrdiff_t>((best + 1) % count));
    } else {
      star.erase(star.begin() + static_cast<ptrdiff_t>(best));
    }
  }
  return star;
}

// The outline, in texels, round the picture's middle, that follows what shows out and in as a
// star does, with few enough corners; none where it cannot be had with so few.
std::vector<Vec2> StarOfTexels(std::span<const uint8_t> pixels, int width, int height) {
  const Vec2 size(static_cast<float>(width), static_cast<float>(height));
  const Vec2 middle = size / 2;
  const std::vector<Vec2> fine = FineStarOf(pixels, width, height, middle);
  // Cutting it to the picture may add corners, so it is cut with fewer until it fits.
  for (size_t most = kMostStarCorners;;) {
    std::vector<Vec2> star = CutToPicture(StarWithFewCorners(fine, middle, most), size);
    if (star.size() <= kMostStarCorners) return star;
    const size_t over = star.size() - kMostStarCorners;
    if (most < 3 + over) return {};
    most -= over;
  }
}

int ShownTexels(std::span<const uint8_t> pixels) {
  int shown = 0;
  for (size_t at = 3; at < pixels.size(); at += 4) shown += pixels[at] != 0;
  return shown;
}

struct Shown {
  std::vector<ShownPart> parts;
  std::vector<ShownPart> outlined;
};

Shown ShownOf(Texture& texture) {
  if (texture.mipmaps || texture.isRenderTarget()) return {{Whole()}, {Whole()}};
  // Painting the pixels may give the texture the size of the drawing, a texel off what was asked.
  const std::span<const uint8_t> pixels = texture.Pixels();
  const Grid grid{texture.width(), texture.height()};
  if (grid.width < 2 * kTile || grid.height < 2 * kTile) return {{Whole()}, {Whole()}};
  if (pixels.size() < static_cast<size_t>(grid.width) * grid.height * 4) {
    return {{Whole()}, {Whole()}};
  }
  const Squares squares = SquaresShown(pixels, grid.width, grid.height);
  const int all = squares.columns * squares.rows;
  Shown shown{.parts = squares.count > kMostShown * all ? std::vector<ShownPart>{Whole()}
                                                        : PartsOfRuns(RunsOf(squares), grid)};
  const Vec2 size(static_cast<float>(grid.width), static_cast<float>(grid.height));
  const std::vector<Vec2> outline = OutlineOfTexels(pixels, grid.width, grid.height);
  float area = AreaOf(outline);
  ShownPart fan = outline.empty() ? ShownPart{} : FanOf(outline, MiddleOf(outline), size);
  // No star is smaller than what shows.
  if (!outline.empty() && ShownTexels(pixels) < kStarShare * area) {
    const std::vector<Vec2> star = StarOfTexels(pixels, grid.width, grid.height);
    if (!star.empty() && AreaOf(star) < kStarShare * area) {
      area = AreaOf(star);
      fan = FanOf(star, size / 2, size);
    }
  }
  const bool outlined = !outline.empty() && area <= kMostOutlined * squares.count * kTile * kTile &&
                        area <= kMostInOutline * size.x * size.y;
  shown.outlined = outlined ? std::vector<ShownPart>{std::move(fan)} : shown.parts;
  return shown;
}

struct ShownParts {
  std::weak_ptr<const void> texture;
  int revision = 0;
  Shown shown;
};

const Shown& KnownShownOf(const Asset<Texture>& texture) {
  static std::map<const void*, ShownParts> known;
  std::erase_if(known, [](const auto& entry) { return entry.second.texture.expired(); });
  ShownParts& entry = known[texture->revision().identity()];
  if (entry.texture.expired() || entry.revision != texture->revision().number()) {
    // Reading the pixels may paint them afresh, which gives the texture a new revision.
    Shown shown = ShownOf(*texture);
    entry = {texture->revision().watch(), texture->revision().number(), std::move(shown)};
  }
  return entry.shown;
}

}  // namespace

const std::vector<ShownPart>& PartsShownOf(const Asset<Texture>& texture) {
  return KnownShownOf(texture).parts;
}

const std::vector<ShownPart>& OutlinedPartsShownOf(const Asset<Texture>& texture) {
  return KnownShownOf(texture).outlined;
}

}  // namespace engine
