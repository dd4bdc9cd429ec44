/*
 * Tracks changes to a picture in a grid of squares, stored row by row from the bottom as one byte
 * each. Each byte must be exactly 0 or 1, since share() adds them up and the combining methods
 * flip them with ^ 1. Rectangles become ranges of squares in two ways: SquaresOf rounds outwards
 * to those touched, SquaresInside inwards to those wholly covered. Maps combine square by square
 * only when their grids have equal columns and rows; otherwise each method has its own fallback.
 * Areas turns the marks back into rectangles of pixels.
 */
#include "engine/render/gl/changed_tiles.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

// Sizes round up, so a picture 100 wide has 7 columns, the last covering only 4 of its pixels.
// marked_ is declared after columns_ and rows_, whose values it needs here.
ChangedTiles::ChangedTiles(int width, int height)
    : width_(width),
      height_(height),
      columns_((width + kTile - 1) / kTile),
      rows_((height + kTile - 1) / kTile),
      marked_(static_cast<size_t>(columns_) * rows_, 0) {}

float ChangedTiles::share() const {
  // A map without squares would divide by zero below.
  if (marked_.empty()) return 0;
  // Each square holds 0 or 1, so their sum is the count, which the compiler adds up many at a time.
  size_t count = 0;
  for (const uint8_t square : marked_) count += square;
  return static_cast<float>(count) / static_cast<float>(marked_.size());
}

void ChangedTiles::Clear() { std::ranges::fill(marked_, 0); }

ChangedTiles::Squares ChangedTiles::SquaresOf(const Rect& area) const {
  // Pixels 10 to 40 give left 0 and right 3, thus columns 0, 1 and 2. An end right on a border,
  // such as 32, does not touch the next square. The clamp leaves an area outside the picture with
  // an empty range.
  return {.left = std::clamp(static_cast<int>(std::floor(area.x / kTile)), 0, columns_),
          .right = std::clamp(static_cast<int>(std::ceil(area.xMax() / kTile)), 0, columns_),
          .bottom = std::clamp(static_cast<int>(std::floor(area.y / kTile)), 0, rows_),
          .top = std::clamp(static_cast<int>(std::ceil(area.yMax() / kTile)), 0, rows_)};
}

void ChangedTiles::Fill(const Rect& area, uint8_t value) {
  // Rounded outwards, a rectangle of no width at x = 10 would still take in a square.
  if (area.empty() || marked_.empty()) return;
  const Squares squares = SquaresOf(area);
  for (int row = squares.bottom; row < squares.top; ++row) {
    std::fill_n(marked_.begin() + row * columns_ + squares.left, squares.right - squares.left,
                value);
  }
}

void ChangedTiles::Mark(const Rect& area) { Fill(area, 1); }

void ChangedTiles::Mark(const ChangedTiles& other) {
  if (other.columns_ != columns_ || other.rows_ != rows_) {
    // The squares do not correspond, so everything that the other picture spans counts as changed.
    return Mark(Rect(0, 0, other.width_, other.height_));
  }
  // Through plain pointers, which the compiler walks many squares at a time, as a checked index
  // would not let it.
  uint8_t* here = marked_.data();
  const uint8_t* there = other.marked_.data();
  for (size_t i = 0; i < marked_.size(); ++i) here[i] |= there[i];
}

ChangedTiles::Squares ChangedTiles::SquaresInside(const Rect& area) const {
  if (area.empty() || marked_.empty()) return {};
  // A square at the picture's edge counts as inside where the area reaches that edge.
  const auto last = [](float edge, int size, int count) {
    // In a picture 100 wide, an area that ends at 100 would round down to column 6 and lose the
    // partial last square; the full count of 7 keeps it.
    return edge >= static_cast<float>(size) ? count : static_cast<int>(std::floor(edge / kTile));
  };
  // Pixels 10 to 40 give column 1 alone. A small area can end up with left beyond right, as 2 to
  // 10 gives 1 and 0, so callers loop with < and must not subtract the two.
  return {.left = std::max(static_cast<int>(std::ceil(area.x / kTile)), 0),
          .right = std::min(last(area.xMax(), width_, columns_), columns_),
          .bottom = std::max(static_cast<int>(std::ceil(area.y / kTile)), 0),
          .top = std::min(last(area.yMax(), height_, rows_), rows_)};
}

void ChangedTiles::MarkInside(const Rect& area) {
  const Squares squares = SquaresInside(area);
  for (int row = squares.bottom; row < squares.top; ++row) {
    for (int column = squares.left; column < squares.right; ++column) {
      marked_[row * columns_ + column] = 1;
    }
  }
}

void ChangedTiles::MarkInsideUnless(const Rect& area, const ChangedTiles& other) {
  // With another grid nothing can be ruled out, so all squares inside are marked.
  if (other.columns_ != columns_ || other.rows_ != rows_) return MarkInside(area);
  const Squares squares = SquaresInside(area);
  for (int row = squares.bottom; row < squares.top; ++row) {
    for (int column = squares.left; column < squares.right; ++column) {
      const int at = row * columns_ + column;
      marked_[at] |= other.marked_[at] ^ 1;
    }
  }
}

void ChangedTiles::Unmark(const ChangedTiles& other) {
  // Squares of another grid cannot be matched, so the marks stay: too many rather than too few.
  if (other.columns_ != columns_ || other.rows_ != rows_) return;
  uint8_t* here = marked_.data();
  const uint8_t* there = other.marked_.data();
  for (size_t i = 0; i < marked_.size(); ++i) here[i] &= there[i] ^ 1;
}

bool ChangedTiles::MarkUnless(std::span<const Rect> areas, const ChangedTiles& other) {
  const bool alike = other.columns_ == columns_ && other.rows_ == rows_;
  bool any = false;
  for (const Rect& area : areas) {
    if (area.empty() || marked_.empty()) continue;
    const Squares squares = SquaresOf(area);
    for (int row = squares.bottom; row < squares.top; ++row) {
      const size_t first = static_cast<size_t>(row) * columns_;
      for (int column = squares.left; column < squares.right; ++column) {
        const size_t at = first + column;
        const uint8_t open = alike ? other.marked_[at] ^ 1 : 1;
        marked_[at] |= open;
        // Set for a square that was marked before too. The compositor needs to know whether an
        // item can be seen there, not whether the map changed.
        any |= open != 0;
      }
    }
  }
  return any;
}

void ChangedTiles::Unmark(std::span<const Rect> areas) {
  // Whole squares are cleared, even those that an area only clips.
  for (const Rect& area : areas) Fill(area, 0);
}

void ChangedTiles::Keep(const ChangedTiles& other) {
  if (other.columns_ != columns_ || other.rows_ != rows_) return;
  uint8_t* here = marked_.data();
  const uint8_t* there = other.marked_.data();
  for (size_t i = 0; i < marked_.size(); ++i) here[i] &= there[i];
}

void ChangedTiles::Invert() {
  // Logical not keeps the bytes at 0 or 1, where ~ would turn 0 into 255.
  for (uint8_t& square : marked_) square = !square;
}

// Across each row first, and then the rows so grown into their neighbours.
void ChangedTiles::Grow() {
  // Growing in place would read marks just made and carry one along its whole row.
  std::vector<uint8_t> wide(marked_.size());
  for (int row = 0; row < rows_; ++row) {
    const uint8_t* was = &marked_[static_cast<size_t>(row) * columns_];
    uint8_t* grown = &wide[static_cast<size_t>(row) * columns_];
    for (int column = 0; column < columns_; ++column) {
      grown[column] = was[column] | (column > 0 ? was[column - 1] : 0) |
                      (column + 1 < columns_ ? was[column + 1] : 0);
    }
  }
  for (int row = 0; row < rows_; ++row) {
    uint8_t* grown = &marked_[static_cast<size_t>(row) * columns_];
    const uint8_t* here = &wide[static_cast<size_t>(row) * columns_];
    for (int column = 0; column < columns_; ++column) {
      // The rows read here are already widened, which brings in the corners: a lone mark inside
      // the picture becomes a block of 3 by 3.
      grown[column] = here[column] | (row > 0 ? here[column - columns_] : 0) |
                      (row + 1 < rows_ ? here[column + columns_] : 0);
    }
  }
}

void ChangedTiles::Mark(std::span<const Rect> areas) {
  for (const Rect& area : areas) Mark(area);
}

bool ChangedTiles::Touches(std::span<const Rect> areas) const {
  for (const Rect& area : areas) {
    if (area.empty() || marked_.empty()) continue;
    const Squares squares = SquaresOf(area);
    for (int row = squares.bottom; row < squares.top; ++row) {
      const auto first = marked_.begin() + row * columns_;
      // The answer is as coarse as the squares: an area can share one with a mark without
      // overlapping what changed.
      if (std::any_of(first + squares.left, first + squares.right,
                      [](uint8_t on) { return on != 0; })) {
        return true;
      }
    }
  }
  return false;
}

std::vector<Rect> ChangedTiles::Areas(int margin) const {
  const Rect picture(0, 0, width_, height_);
  std::vector<Rect> areas;
  // The runs of the row below, which a run of the same columns extends upwards.
  std::vector<size_t> below;
  std::vector<size_t> here;
  for (int row = 0; row < rows_; ++row) {
    here.clear();
    for (int column = 0; column < columns_;) {
      if (!marked_[row * columns_ + column]) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns_ && marked_[row * columns_ + column]) ++column;
      const Rect run(first * kTile, row * kTile, (column - first) * kTile, kTile);
      // Columns 2 to 4 marked in rows 0 and 1 give one rectangle at (32, 0), 48 wide and 32 high.
      // The sides are small multiples of 16, which floats hold exactly, so == is enough.
      const auto same = std::ranges::find_if(below, [&](size_t index) {
        return areas[index].x == run.x && areas[index].width == run.width;
      });
      if (same != below.end()) {
        areas[*same].height += kTile;
        here.push_back(*same);
      } else {
        here.push_back(areas.size());
        areas.push_back(run);
      }
    }
    // A row without marks leaves this empty, so runs never join across a gap.
    std::swap(below, here);
  }
  // Runs are measured in full squares and may pass the picture's edge until they are cut here.
  // With a margin, neighbouring rectangles can overlap.
  for (Rect& area : areas) area = area.Expanded(static_cast<float>(margin)).Intersection(picture);
  return areas;
}

}  // namespace engine::gl
