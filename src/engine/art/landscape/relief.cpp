/*
 * Computes the height of the land on a grid and answers questions about height, slope and distance
 * from the clearings. The constructor reads the clearings, sizes the grid and then runs the
 * shaping steps in a fixed order, each of which changes the heights left by the one before.
 * Afterwards the queries only read. Course measures closeness to a line of points, for river beds
 * here and for trails painted on the ground.
 */
#include "engine/art/landscape/relief.h"

#include <algorithm>

#include "engine/art/paint.h"
#include "engine/assets/codec.h"

namespace engine::art {
namespace {

constexpr int kMaxCellsAcross = 512;

// Flattens a height into steps with steep walls between them.
float Terraced(float height, float step) {
  constexpr float kWallShare = 0.35f;
  const float level = std::floor(height / step);
  const float wall = math::InverseLerp(1 - kWallShare, 1, height / step - level);
  // The wall fills the last 35% of each step, and 15% of the plain slope is kept so that the
  // treads are not dead level. With a step of 10, height 24 becomes 20.6 and 29 becomes about
  // 27.4.
  return (level + math::Lerp(wall, height / step - level, 0.15f)) * step;
}

}  // namespace

Course Course::Read(const DataNode& node) {
  Course course{node.Require("path").As<std::vector<Vec2>>(), node.Require("width").As<float>()};
  // Strength divides by the width and needs at least one stretch between two points.
  if (course.path.size() < 2 || course.width <= 0) node.Fail("it needs two points and a width");
  return course;
}

float Course::Strength(Vec2 place) const {
  // Starting at the full width gives exactly 0 for any place farther off than that.
  float nearest = width * width;
  for (size_t i = 1; i < path.size(); ++i) {
    const Vec2 along = path[i] - path[i - 1];
    // The lower bound keeps two equal points in a row from dividing by 0.
    const float t = Dot(place - path[i - 1], along) / std::max(along.sqrLength(), math::kEpsilon);
    nearest = std::min(nearest, (place - Lerp(path[i - 1], path[i], t)).sqrLength());
  }
  return math::SmoothStep(1, 0, std::sqrt(nearest) / width);
}

std::vector<Relief::Oval> Relief::Oval::ReadAll(const DataNode& list) {
  std::vector<Oval> ovals;
  for (const DataNode& node : list.items()) {
    node.AllowOnly({"at", "radius", "height", "top"});
    const Vec2 radii = node.Require("radius").As<Vec2>();
    // Reach divides by the radii. Clearings are read here too, but only RaiseHills uses `height`
    // and `top`.
    if (radii.x <= 0 || radii.y <= 0) node.Fail("a radius must be above 0");
    ovals.push_back(
        {node.Require("at").As<Vec2>(), radii, node.Get("height", 0.0f), node.Get("top", 0.0f)});
  }
  return ovals;
}

Relief::Relief(const DataNode& recipe)
    : min_(recipe.Require("from").As<Vec2>()),
      cell_(recipe.Require("cell").As<float>()),
      clearings_(Oval::ReadAll(recipe["clearings"])) {
  recipe.AllowOnly({"from", "to", "cell", "clearings", "wilds", "stands", "hills", "rivers"});
  const Vec2 cells = (recipe.Require("to").As<Vec2>() - min_) / cell_;
  // Rounding up can carry the grid past "to": 101 across with cells of 2 makes 51 columns, which
  // end at 102.
  columns_ = math::CeilToInt(cells.x);
  rows_ = math::CeilToInt(cells.y);
  if (cell_ <= 0 || std::min(columns_, rows_) < 1 || std::max(columns_, rows_) > kMaxCellsAcross) {
    recipe.Fail("the ground must be from 1 to " + std::to_string(kMaxCellsAcross) +
                " cells across");
  }
  heights_.resize(static_cast<size_t>((columns_ + 1) * (rows_ + 1)));
  // The wilds come first because they assign every height anew. Hills come after rivers, so a hill
  // laid across a river covers its bed.
  RaiseWilds(recipe["wilds"]);
  DigRivers(recipe["rivers"]);
  RaiseHills(recipe["stands"]);
  RaiseHills(recipe["hills"]);
}

void Relief::RaiseWilds(const DataNode& wilds) {
  wilds.AllowOnly({"height", "reach", "bumps", "size", "terraces", "seed"});
  const float height = wilds.Get("height", 0.0f), reach = wilds.Get("reach", 100.0f);
  const float bumps = wilds.Get("bumps", 0.0f), size = wilds.Get("size", 60.0f);
  const float terraces = wilds.Get("terraces", 0.0f);
  const int seed = wilds.Get("seed", 0);
  if (reach <= 0 || size <= 0) wilds.Fail("reach and size must be above 0");
  for (size_t i = 0; i < heights_.size(); ++i) {
    const Vec2 place = PlaceOf(i);
    const Vec3 at(place.x, 0, place.y);
    const float roll =
        0.8f * Patchiness(at, size, seed) + 0.2f * Patchiness(at, size / 3, seed + 1);
    const float rise = math::SmoothStep(0, 1, WildnessAt(place) / reach);
    // Bumps can lower the land but not below the clearings' level of 0. With height 10, bumps 4
    // and roll 0.75 the full rise is 12, and half the reach away from a clearing it is 6.
    heights_[i] = rise * std::max(height + bumps * (2 * roll - 1), 0.0f);
    if (terraces > 0) heights_[i] = Terraced(heights_[i], terraces);
  }
}

void Relief::RaiseHills(const DataNode& hills) {
  for (const Oval& hill : Oval::ReadAll(hills)) {
    for (size_t i = 0; i < heights_.size(); ++i) {
      const float down = math::InverseLerp(hill.top, 1, hill.Reach(PlaceOf(i)));
      // Within `top` the height is replaced, not added to, and beyond the rim it stays. A hill of
      // 6 on ground at 2, with top 0.5, gives 4 at reach 0.75. A negative height makes a hollow.
      heights_[i] = math::SmoothStep(hill.height, heights_[i], down);
    }
  }
}

void Relief::DigRivers(const DataNode& rivers) {
  constexpr float kBedWidening = 1.6f;  // Gives the bed a level floor.
  for (const DataNode& river : rivers.items()) {
    river.AllowOnly({"path", "width", "depth"});
    const Course course = Course::Read(river);
    // The bed is an absolute height: a depth of 2 puts it at -2, however high the land around it
    // is.
    const float bed = -river.Require("depth").As<float>();
    for (size_t i = 0; i < heights_.size(); ++i) {
      // The weight reaches 1 at strength 0.625, so the floor is level to about 0.42 of the width
      // on each side of the line.
      heights_[i] = math::Lerp(heights_[i], bed, course.Strength(PlaceOf(i)) * kBedWidening);
    }
  }
}

// Undoes the index used in GridPoint: with 4 columns, index 7 is column 2, row 1.
Vec2 Relief::PlaceOf(size_t index) const {
  const int at = static_cast<int>(index);
  return min_ + Vec2(at % (columns_ + 1), at / (columns_ + 1)) * cell_;
}

Vec3 Relief::GridPoint(int column, int row) const {
  const Vec2 place = min_ + Vec2(column, row) * cell_;
  return {place.x, heights_[static_cast<size_t>(row * (columns_ + 1) + column)], place.y};
}

float Relief::HeightAt(Vec2 place) const {
  const Vec2 cells = (place - min_) / cell_;
  const int column = math::Clamp(math::FloorToInt(cells.x), 0, columns_ - 1);
  const int row = math::Clamp(math::FloorToInt(cells.y), 0, rows_ - 1);
  // Flipping the cells that are split the other way leaves one case.
  const bool flipped = !SplitsFromOrigin(column, row);
  const float u = math::Clamp01(flipped ? column + 1 - cells.x : cells.x - column);
  const float v = math::Clamp01(cells.y - row);
  const auto corner = [&](int du, int dv) {
    return GridPoint(column + (flipped ? 1 - du : du), row + dv).y;
  };
  // The larger of u and v tells which triangle holds the place. With corners 0, 2 and 3 along the
  // path through (1, 0), u = 0.5 and v = 0.25 give 0 + 2 * 0.5 + 1 * 0.25 = 1.25.
  const float middle = u > v ? corner(1, 0) : corner(0, 1);
  return corner(0, 0) + (middle - corner(0, 0)) * std::max(u, v) +
         (corner(1, 1) - middle) * std::min(u, v);
}

float Relief::SlopeAt(Vec2 place) const {
  const Vec2 dx(cell_ / 2, 0), dz(0, cell_ / 2);
  // Samples half a cell to each side, so the run is one whole cell. Past the rim the height no
  // longer changes, which makes slopes there read too low.
  const Vec2 rise(HeightAt(place + dx) - HeightAt(place - dx),
                  HeightAt(place + dz) - HeightAt(place - dz));
  return rise.length() / cell_;
}

float Relief::WildnessAt(Vec2 place) const {
  float nearest = math::kMaxFloat;
  for (const Oval& clearing : clearings_) {
    const float reach = clearing.Reach(place);
    // Distance over reach is the oval's radius in this direction; the centre has no direction, so
    // it takes radii.x. With radii (10, 20), a place 15 along x has reach 1.5 and lies 5 outside.
    const float radius = reach > 0 ? Distance(place, clearing.center) / reach : clearing.radii.x;
    nearest = std::min(nearest, (reach - 1) * radius);
  }
  return nearest;
}

}  // namespace engine::art
