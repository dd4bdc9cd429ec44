/*
 * Turns a landscape recipe into painted ground, walkable ground, water, far hills, plantings and
 * solid obstacles. The relief is built first, and the other steps take heights and distances from
 * the clearings from it. The ground is raised from its grid and coloured before it is cut up,
 * because tiles and walkable faces copy the finished colours. Water is made of the ground's own
 * faces, so it has to come after the ground.
 */
#include "engine/art/landscape/landscape.h"

#include <algorithm>

#include "engine/art/landscape/horizon.h"
#include "engine/art/model.h"
#include "engine/art/paint.h"
#include "engine/art/shape_mesh.h"
#include "engine/assets/codec.h"

namespace engine::art {
namespace {

constexpr int kCellsPerTile = 8;
// How far outside the clearings animals can walk and things are solid.
constexpr float kFringe = 16;
// Grass is lit mostly as the ground under it is, or its blades would flicker dark and light.
constexpr float kGroundCoverUprightness = 0.75f;

// Each rule draws from a source of its own, so that adding one leaves the others as they were.
uint64_t SeedOf(std::string_view name) {
  // The seed depends on the name alone, so renaming a rule moves its plants. Overflow just wraps;
  // "a" gives 1 * 131 + 97 = 228.
  uint64_t seed = 1;
  for (const char letter : name) seed = seed * 131 + static_cast<unsigned char>(letter);
  return seed;
}

// The copy gets three points of its own, shared with no other face. The colours come from `face`,
// which may be an altered copy of one in `from`.
void CopyFace(const Shape& from, const Shape::Face& face, Shape& to) {
  const auto copy = [&](int index) { return to.AddPoint(from.corner(face, index)); };
  to.faces.push_back({{copy(0), copy(1), copy(2)}, face.colors});
}

// Blends towards a colour by a weight that is worked out once for each point.
template <class F>
void Tinge(Shape& shape, Color color, F weightAt) {
  // Faces of the ground share their points, so working the weights out here saves measuring the
  // same point again for each face that meets there.
  std::vector<float> weights;
  for (const Shape::Point& point : shape.points) weights.push_back(weightAt(point.position));
  for (Shape::Face& face : shape.faces) {
    for (int i = 0; i < 3; ++i) {
      const float weight = weights[face.corners[i]];
      if (weight > 0) face.colors[i] = Lerp(face.colors[i], color, weight);
    }
  }
}

// A tree stops shots with its node "Solid", the trunk; a model without one, with all of itself.
Shape SolidPart(const Model& model) {
  const int node = model.FindNode("Solid");
  const auto piece = std::ranges::find(model.pieces, node, &Model::Piece::node);
  // The node is tested before the piece, so that a piece is used only if the model really has the
  // node. A "Solid" node without a piece also falls back to the whole model.
  return node == Model::kNoNode || piece == model.pieces.end() ? model.Merged() : piece->shape;
}

}  // namespace

Landscape::Landscape(const DataNode& recipe) : relief(recipe.Require("relief")) {
  recipe.AllowOnly({"relief", "ground", "water", "ridges", "scatter"});
  BuildGround(recipe.Require("ground"));
  if (recipe["water"]) BuildWater(recipe["water"]);
  for (const DataNode& ridge : recipe["ridges"].items()) {
    horizon.Append(Ridge(ridge, (relief.min() + relief.max()) / 2));
  }
  for (const auto& [name, rule] : recipe["scatter"].entries()) {
    // Entries that are not maps plant nothing.
    if (rule.isMap()) Plant(name, rule);
  }
}

void Landscape::BuildGround(const DataNode& recipe) {
  recipe.AllowOnly({"color", "surface", "wilds", "paint", "trails", "mottle"});
  const auto color = recipe.Require("color").As<Color>();
  for (int row = 0; row <= relief.rows(); ++row) {
    for (int column = 0; column <= relief.columns(); ++column) {
      ground.AddPoint(relief.GridPoint(column, row));
    }
  }
  const int stride = relief.columns() + 1;
  for (int row = 0; row < relief.rows(); ++row) {
    for (int column = 0; column < relief.columns(); ++column) {
      // Points lie row by row, so with 2 columns the stride is 3, and the cell at column 1, row 0
      // has near = 1 and far = 4.
      const int near = row * stride + column, far = near + stride;
      // Starting the quad at another corner turns its diagonal. Relief::HeightAt assumes the same
      // split, and things placed by it would float or sink if the two differed.
      if (Relief::SplitsFromOrigin(column, row)) {
        ground.AddQuad(near, far, far + 1, near + 1, color);
      } else {
        ground.AddQuad(far, far + 1, near + 1, near, color);
      }
    }
  }
  PaintGround(recipe);
  CutTiles();
  for (const Shape::Face& face : ground.faces) {
    // Plant uses the same limit for obstacles. Without clearings the wildness is the greatest
    // float, so nothing is walkable.
    if (relief.WildnessAt(ground.center(face).xz()) < kFringe) CopyFace(ground, face, walkable);
  }
}

void Landscape::PaintGround(const DataNode& recipe) {
  if (const DataNode wilds = recipe["wilds"]) {
    Tinge(ground, wilds.As<Color>(), [&](Vec3 at) {
      // The blend is centred on the rim of a clearing: 0.5 on the rim itself and 0.25 at 8 inside
      // it.
      return math::InverseLerp(-kFringe, kFringe, relief.WildnessAt(at.xz()));
    });
  }
  Paint(ground, recipe["paint"]);
  for (const DataNode& trail : recipe["trails"].items()) {
    trail.AllowOnly({"path", "width", "color"});
    const Course course = Course::Read(trail);
    Tinge(ground, trail.Require("color").As<Color>(),
          [&](Vec3 at) { return course.Strength(at.xz()); });
  }
  ground.Mottle(recipe.Get("mottle", 0.0f), 0);
}

void Landscape::CutTiles() {
  // The extra tile takes the remainder: 20 columns need 3 tiles. With 16 columns there are also 3,
  // and the last stays empty, which is why empty tiles are skipped below.
  const int across = relief.columns() / kCellsPerTile + 1;
  std::vector<Shape> tiles(static_cast<size_t>(across * (relief.rows() / kCellsPerTile + 1)));
  for (const Shape::Face& face : ground.faces) {
    const Vec2 tile = (ground.center(face).xz() - relief.min()) / (relief.cell() * kCellsPerTile);
    CopyFace(ground, face, tiles[math::ToInt(tile.y) * across + math::ToInt(tile.x)]);
  }
  for (const Shape& tile : tiles) {
    if (!tile.faces.empty()) groundTiles.push_back(FlatMesh(tile));
  }
}

void Landscape::BuildWater(const DataNode& recipe) {
  recipe.AllowOnly({"level", "color", "shallows", "depth", "material"});
  const float level = recipe.Require("level").As<float>();
  const auto deep = recipe.Require("color").As<Color>();
  const Color shallows = recipe.Get("shallows", deep);
  const float depth = recipe.Get("depth", 1.0f);
  // The face is taken by value, as its colours are overwritten and the ground must keep its own.
  for (Shape::Face face : ground.faces) {
    bool wet = false;
    for (int i = 0; i < 3; ++i) {
      const float under = level - ground.corner(face, i).y;
      wet |= under > 0;
      face.colors[i] = Lerp(shallows, deep, math::InverseLerp(0, depth, under));
    }
    // One wet corner is enough, so the sheet runs in under the bank and leaves no gap at the
    // shore.
    if (wet) CopyFace(ground, face, water);
  }
  // Flattening waits until here because the colours above depend on the depth of the ground under
  // each corner.
  for (Shape::Point& point : water.points) point.position.y = level;
}

void Landscape::Plant(const std::string& name, const DataNode& rule) {
  rule.AllowOnly({"model", "at", "spacing", "areas", "wildness", "height", "slope", "patches",
                  "cover", "seed", "scale", "sink", "tints", "solid", "small"});
  const Model model = Model::Build(rule.Require("model"));
  Planting planting{FlatMesh(model.Merged()), Scatter(rule, relief, SeedOf(name)),
                    rule.Get("small", false)};
  if (planting.groundCover) {
    for (Vec3& normal : planting.mesh->normals) {
      // A level normal (1, 0, 0) becomes about (0.32, 0.95, 0).
      normal = Lerp(normal, Vec3::Up(), kGroundCoverUprightness).normalized();
    }
  }
  if (const DataNode surface = rule["solid"]) {
    const Shape solid = SolidPart(model);
    for (const Placement& placement : planting.placements) {
      if (relief.WildnessAt(placement.matrix.position().xz()) > kFringe) continue;
      Shape copy = solid;
      copy.Transform(placement.matrix);
      // Rules that name the same surface add to one shape.
      obstacles[surface.text()].Append(copy);
    }
  }
  plantings.push_back(std::move(planting));
}

}  // namespace engine::art
