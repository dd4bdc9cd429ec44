/*
 * Builds a closed ring of hills as one Shape, with light and haze baked into its face colours.
 * Ridge sets columns of points round the centre, joins them with quads, then roughens and clips
 * them before it colours anything. Paint comes first, side shading next and haze last, as each
 * works on the colours left by the step before.
 */
#include "engine/art/landscape/horizon.h"

#include "engine/art/paint.h"
#include "engine/art/part_reader.h"
#include "engine/assets/codec.h"

namespace engine::art {
namespace {

constexpr int kMaxSegments = 720;
constexpr float kFootHeight = -10;
constexpr float kRelief = 0.22f;  // How much lighter the faces that look left are.

// From the foot to the crest: the share of the crest's height, and of the way out to it.
constexpr std::array<Vec2, 4> kRows = {{{0, 0}, {0.42f, 0.5f}, {0.72f, 0.78f}, {1, 1}}};

void ShadeBySide(Shape& ridge, Vec2 center) {
  for (Shape::Face& face : ridge.faces) {
    const Vec2 outwards = (ridge.center(face).xz() - center).normalized();
    // The cross product is 0 for a face that looks straight at the centre and at most 1 in size,
    // so the factor stays between 0.78 and 1.22.
    const float factor = 1 + kRelief * Cross(outwards, ridge.normal(face).xz());
    for (Color& color : face.colors) color = Brighten(color, factor);
  }
}

}  // namespace

Shape Ridge(const DataNode& recipe, Vec2 center) {
  recipe.AllowOnly(
      {"distance", "height", "size", "ceiling", "segments", "color", "haze", "paint", "seed"});
  const float distance = recipe.Require("distance").As<float>();
  const Vec2 heights = recipe.Require("height").As<Vec2>();
  const float size = recipe.Get("size", 150.0f);
  const float ceiling = recipe.Get("ceiling", math::kInfinity);
  const int segments = ReadCount(recipe, "segments", 160, 8, kMaxSegments);
  const int seed = recipe.Get("seed", 0);
  const auto color = recipe.Require("color").As<Color>();

  Shape ridge;
  const int rows = static_cast<int>(kRows.size());
  for (int i = 0; i < segments; ++i) {
    const float angle = math::kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
    // The noise is sampled along this direction, not by index, so the crest meets itself where the
    // ring closes.
    const Vec3 outwards(std::sin(angle), 0, std::cos(angle));
    // Folding the noise gives pointed peaks.
    const float peak = 1 - std::abs(4 * Patchiness(outwards * distance, size, seed) - 2);
    const float crest = math::Lerp(heights.x, heights.y, peak);
    for (const Vec2 row : kRows) {
      // The foot lies nearer the centre than the crest: with distance 400 and heights.y 60, the
      // rows stand at 340, 370, 386.8 and 400.
      const Vec3 at = Vec3(center.x, 0, center.y) + outwards * (distance - heights.y * (1 - row.y));
      ridge.AddPoint(at.WithY(math::Lerp(kFootHeight, crest, row.x)));
    }
  }
  for (int i = 0; i < segments; ++i) {
    const int here = i * rows, next = (i + 1) % segments * rows;
    for (int row = 0; row + 1 < rows; ++row) {
      ridge.AddQuad(here + row, here + row + 1, next + row + 1, next + row, color);
    }
  }
  ridge.Roughen(distance / static_cast<float>(segments) * 1.6f, static_cast<uint32_t>(seed));
  // This has to follow Roughen, which could otherwise leave points above the ceiling.
  for (Shape::Point& point : ridge.points) point.position.y = std::min(point.position.y, ceiling);
  Paint(ridge, recipe["paint"]);
  ShadeBySide(ridge, center);

  const Color haze = recipe.Get("haze", color);
  for (Shape::Face& face : ridge.faces) {
    for (int i = 0; i < 3; ++i) {
      // The weight reaches 1 at 1 / 1.3, about 77%, of the greatest height, so the haze gathers
      // round the foot.
      const float clearness = ridge.corner(face, i).y / std::min(heights.y, ceiling);
      face.colors[i] = Lerp(haze, face.colors[i], clearness * 1.3f);
    }
  }
  return ridge;
}

}  // namespace engine::art
