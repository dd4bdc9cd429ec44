#include "engine/ui/shown_parts.h"

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <utility>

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
int Turn(std::pair<int, int> a, std::pair<int, int> b, std::pair<int, int> c) {
  return (b.first - a.first) * (c.second - a.second) - (b.second - a.second) * (c.first - a.first);
}

// The smallest convex outline round the shown squares, in corners of squares, counterclockwise,
// with no corner in line with its neighbours; and twice its area, in squares.
std::pair<std::vector<std::pair<int, int>>, int> OutlineOf(const Runs& runs) {
  std::vector<std::pair<int, int>> corners;
  for (int row = 0; row < static_cast<int>(runs.size()); ++row) {
    if (runs[row].empty()) continue;
    for (const int column : {runs[row].front().first, runs[row].back().second}) {
      corners.emplace_back(column, row);
      corners.emplace_back(column, row + 1);
    }
  }
  std::ranges::sort(corners);
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  if (corners.size() < 3) return {corners, 0};
  // Its lower side from left to right, then its upper side back.
  std::vector<std::pair<int, int>> outline;
  for (int side = 0; side < 2; ++side) {
    const size_t floor = outline.size();
    for (const auto& corner : corners) {
      while (outline.size() >= floor + 2 && Turn(outline.end()[-2], outline.back(), corner) <= 0) {
        outline.pop_back();
      }
      outline.push_back(corner);
    }
    outline.pop_back();
    std::ranges::reverse(corners);
  }
  int area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const auto& [x, y] = outline[i];
    const auto& [nextX, nextY] = outline[(i + 1) % outline.size()];
    area += x * nextY - nextX * y;
  }
  return {outline, area};
}

// The outline as one fan round its middle.
ShownPart FanOf(const std::vector<std::pair<int, int>>& outline, const Grid& grid) {
  ShownPart part;
  Vec2 middle;
  for (const auto& [column, row] : outline) {
    part.emplace_back(grid.Across(column), grid.Up(row));
    middle += part.back() / static_cast<float>(outline.size());
  }
  part.push_back(part.front());
  part.insert(part.begin(), middle);
  return part;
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
  const Runs runs = RunsOf(squares);
  Shown shown{.parts = squares.count > kMostShown * all ? std::vector<ShownPart>{Whole()}
                                                        : PartsOfRuns(runs, grid)};
  const auto [outline, twiceArea] = OutlineOf(runs);
  const bool outlined = outline.size() >= 3 && twiceArea <= 2 * kMostOutlined * squares.count &&
                        twiceArea <= 2 * kMostInOutline * all;
  shown.outlined = outlined ? std::vector<ShownPart>{FanOf(outline, grid)} : shown.parts;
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
