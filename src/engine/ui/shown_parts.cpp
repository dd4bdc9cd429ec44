#include "engine/ui/shown_parts.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace engine {
namespace {

// A sprite is drawn in squares of this many texels, leaving out those that show nothing.
constexpr int kTile = 16;
// Filtering reads this far into the squares beside.
constexpr int kFilterReach = 2;
// Where more than this share of a sprite shows, it is drawn whole.
constexpr float kMostShown = 0.8f;

ShownPart Whole() { return {{0, 0}, {0, 1}, {1, 1}, {1, 0}}; }

struct ShownParts {
  std::weak_ptr<const void> texture;
  int revision = 0;
  std::vector<ShownPart> parts;
};

std::vector<ShownPart> PartsShown(Texture& texture) {
  if (texture.mipmaps || texture.isRenderTarget()) return {Whole()};
  // Painting the pixels may give the texture the size of the drawing, a texel off what was asked.
  const std::span<const uint8_t> pixels = texture.Pixels();
  const int width = texture.width();
  const int height = texture.height();
  if (width < 2 * kTile || height < 2 * kTile) return {Whole()};
  if (pixels.size() < static_cast<size_t>(width) * height * 4) return {Whole()};
  const int columns = (width + kTile - 1) / kTile;
  const int rows = (height + kTile - 1) / kTile;
  std::vector<bool> shown(static_cast<size_t>(columns) * rows, false);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (pixels[(static_cast<size_t>(y) * width + x) * 4 + 3] == 0) continue;
      // Every square that a texel this near to reaches into.
      for (int row = (y - kFilterReach) / kTile; row <= (y + kFilterReach) / kTile; ++row) {
        for (int column = (x - kFilterReach) / kTile; column <= (x + kFilterReach) / kTile;
             ++column) {
          if (row >= 0 && row < rows && column >= 0 && column < columns) {
            shown[row * columns + column] = true;
          }
        }
      }
    }
  }
  // The runs of shown squares along each row, as their first column and the one past their last.
  std::vector<std::vector<std::pair<int, int>>> runs(rows);
  int count = 0;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns;) {
      if (!shown[row * columns + column]) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns && shown[row * columns + column]) ++column;
      count += column - first;
      runs[row].emplace_back(first, column);
    }
  }
  if (count > kMostShown * columns * rows) return {Whole()};
  const auto across = [&](int column) {
    return std::min(1.0f, static_cast<float>(column * kTile) / width);
  };
  const auto up = [&](int row) { return std::min(1.0f, static_cast<float>(row * kTile) / height); };
  // Where the runs of a neighbouring row begin or end strictly inside a run, its edge gets a
  // corner too, so that neighbouring parts meet corner to corner, as a driver fills them
  // without a gap or a pixel drawn twice.
  const auto breaks = [&](int row, int first, int end) {
    std::vector<int> columns;
    if (row < 0 || row >= rows) return columns;
    for (const auto& [from, to] : runs[row]) {
      for (const int edge : {from, to}) {
        if (edge > first && edge < end) columns.push_back(edge);
      }
    }
    return columns;
  };
  std::vector<ShownPart> parts;
  for (int row = 0; row < rows; ++row) {
    for (const auto& [first, end] : runs[row]) {
      // Round the part from its left bottom corner: up, along the top, down and back.
      ShownPart part{{across(first), up(row)}, {across(first), up(row + 1)}};
      for (const int column : breaks(row + 1, first, end)) {
        part.emplace_back(across(column), up(row + 1));
      }
      part.emplace_back(across(end), up(row + 1));
      part.emplace_back(across(end), up(row));
      std::vector<int> below = breaks(row - 1, first, end);
      std::ranges::reverse(below);
      for (const int column : below) part.emplace_back(across(column), up(row));
      // A fan round the middle, where no corner lies in line with two others.
      part.push_back(part.front());
      const Vec2 middle((across(first) + across(end)) / 2, (up(row) + up(row + 1)) / 2);
      part.insert(part.begin(), middle);
      parts.push_back(std::move(part));
    }
  }
  return parts;
}

}  // namespace

const std::vector<ShownPart>& PartsShownOf(const Asset<Texture>& texture) {
  static std::map<const void*, ShownParts> known;
  std::erase_if(known, [](const auto& entry) { return entry.second.texture.expired(); });
  ShownParts& entry = known[texture->revision().identity()];
  if (entry.texture.expired() || entry.revision != texture->revision().number()) {
    // Reading the pixels may paint them afresh, which gives the texture a new revision.
    std::vector<ShownPart> parts = PartsShown(*texture);
    entry = {texture->revision().watch(), texture->revision().number(), std::move(parts)};
  }
  return entry.parts;
}

}  // namespace engine
