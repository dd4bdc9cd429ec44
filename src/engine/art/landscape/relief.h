#pragma once

#include <vector>

#include "engine/assets/data_node.h"
#include "engine/math/vec.h"

namespace engine::art {

// A line of points on the ground with a width: a river or a trail.
struct Course {
  std::vector<Vec2> path;
  float width = 1;

  static Course Read(const DataNode& node);
  // 1 on the line, falling smoothly to 0 at `width` from it.
  float Strength(Vec2 place) const;
};

// The lie of the land, on a square grid over x and z: level clearings at height 0, wild ground that
// rises round them, and hills, hollows and river beds on top of that.
class Relief {
 public:
  explicit Relief(const DataNode& recipe);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  float cell() const { return cell_; }
  Vec2 min() const { return min_; }
  Vec2 max() const { return min_ + Vec2(columns_, rows_) * cell_; }
  // Columns and rows count cells, so both go one further here.
  Vec3 GridPoint(int column, int row) const;
  // Whether a cell is split from its lowest corner to the opposite one, or the other way.
  static bool SplitsFromOrigin(int column, int row) { return (column + row) % 2 == 0; }

  // On the very triangles that are drawn. Outside the grid, the height of its rim.
  float HeightAt(Vec2 place) const;
  // Rise over run.
  float SlopeAt(Vec2 place) const;
  // About how far outside the nearest clearing; negative inside one.
  float WildnessAt(Vec2 place) const;

 private:
  struct Oval {
    Vec2 center;
    Vec2 radii;
    float height = 0;
    float top = 0;  // The level share of the radius.

    static std::vector<Oval> ReadAll(const DataNode& list);
    // 0 in the centre and 1 on the rim.
    float Reach(Vec2 place) const { return ((place - center) / radii).length(); }
  };

  void RaiseWilds(const DataNode& wilds);
  void RaiseHills(const DataNode& hills);
  void DigRivers(const DataNode& rivers);
  Vec2 PlaceOf(size_t index) const;

  Vec2 min_;
  float cell_;
  int columns_;
  int rows_;
  std::vector<Oval> clearings_;
  std::vector<float> heights_;
};

}  // namespace engine::art
