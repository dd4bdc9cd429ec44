#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/rect.h"

namespace engine::gl {

// The squares of a picture that something may have drawn on: a coarse map of what changed, so
// that work that follows from a change can leave the rest of the picture alone.
class ChangedTiles {
 public:
  static constexpr int kTile = 16;

  ChangedTiles() = default;
  ChangedTiles(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // The share of the picture that is marked, from 0 to 1.
  float share() const;

  // Leaves no square marked, and the picture's size as it was. Cheaper than a new map of the same
  // size where one is made again for each picture.
  void Clear();
  // Marks the squares that the rectangle, in pixels, touches.
  void Mark(const Rect& area);
  void Mark(const ChangedTiles& other);
  void Mark(std::span<const Rect> areas);
  // Marks the squares that lie wholly inside the rectangle.
  void MarkInside(const Rect& area);
  // The same, but for those that the other marks.
  void MarkInsideUnless(const Rect& area, const ChangedTiles& other);
  // Marks the squares that the areas, in pixels, touch and the other does not mark, and tells
  // whether there are any, marked before or not.
  bool MarkUnless(std::span<const Rect> areas, const ChangedTiles& other);
  // Leaves out the squares that the other marks.
  void Unmark(const ChangedTiles& other);
  // Leaves out the squares that the areas, in pixels, touch.
  void Unmark(std::span<const Rect> areas);
  // Keeps only the squares that the other marks too.
  void Keep(const ChangedTiles& other);
  // Marks the squares that it did not, and leaves out those that it did.
  void Invert();
  // Marks the squares beside or across a corner from a marked one too.
  void Grow();
  // Whether any of the areas, in pixels, touches a marked square.
  bool Touches(std::span<const Rect> areas) const;

  // The marked squares as rectangles of whole pixels, each grown by `margin` and kept within the
  // picture. Neighbours in a row, and rows of the same width above each other, are one rectangle.
  std::vector<Rect> Areas(int margin) const;

 private:
  // The columns and rows of squares that a rectangle in pixels touches, ends excluded.
  struct Squares {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
  };
  Squares SquaresOf(const Rect& area) const;
  // Sets the squares that the rectangle touches to 1 or 0.
  void Fill(const Rect& area, uint8_t value);
  // Those that lie wholly inside it.
  Squares SquaresInside(const Rect& area) const;

  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<uint8_t> marked_;
};

}  // namespace engine::gl
