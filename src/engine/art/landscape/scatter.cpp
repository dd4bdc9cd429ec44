/*
 * Chooses where the copies of one model stand, with their scale, yaw and tint. A rule either lists
 * its spots, which are taken as they are, or has a shaken grid sown over areas, where each place
 * must pass the rule's limits. All chance comes from one seeded source, so the order of the draws
 * is part of the result.
 */
#include "engine/art/landscape/scatter.h"

#include <algorithm>

#include "engine/art/paint.h"
#include "engine/assets/codec.h"
#include "engine/math/random.h"

namespace engine::art {
namespace {

constexpr float kMinSpacing = 0.5f;
// Below half, so neighbours in the grid cannot swap places and stay at least a tenth of the
// spacing apart.
constexpr float kShake = 0.45f;  // Of the spacing, each way.
constexpr Vec2 kAnything(-math::kInfinity, math::kInfinity);

bool Within(float value, Vec2 range) { return value >= range.x && value <= range.y; }

// The state of one rule while it is applied.
class Sower {
 public:
  Sower(const DataNode& rule, const Relief& relief, uint64_t seed)
      : relief_(relief),
        random_(seed),
        wildness_(rule.Get("wildness", kAnything)),
        height_(rule.Get("height", Vec2(-0.2f, math::kInfinity))),
        slope_(rule.Get("slope", 0.8f)),
        patches_(rule.Get("patches", 0.0f)),
        cover_(rule.Get("cover", 0.5f)),
        patchSeed_(rule.Get("seed", 0)),
        scale_(rule.Get("scale", Vec2::One())),
        sink_(rule.Get("sink", 0.0f)),
        tints_(rule["tints"].As<std::vector<Color>>()) {}

  // A spot is [x, z], then its scale and its yaw if they are not left to chance.
  void PlaceAt(const DataNode& spot) {
    const auto numbers = spot.As<std::vector<float>>();
    // [3, 7, 1.5] fixes the scale and leaves the yaw to chance.
    if (numbers.size() < 2 || numbers.size() > 4) spot.Fail("expected [x, z, scale, yaw]");
    const float scale = numbers.size() > 2 ? numbers[2] : AnyScale();
    Place({numbers[0], numbers[1]}, scale, numbers.size() > 3 ? numbers[3] : AnyYaw());
  }

  void Sow(Vec2 from, Vec2 to, float spacing) {
    from = Max(from, relief_.min());
    to = Min(to, relief_.max());
    // Starts half a spacing in: from 0 to 10 with spacing 4, the rows are at 2 and 6.
    for (float z = from.y + spacing / 2; z < to.y; z += spacing) {
      for (float x = from.x + spacing / 2; x < to.x; x += spacing) {
        const Vec2 shake{random_.Range(-kShake, kShake), random_.Range(-kShake, kShake)};
        const Vec2 place = Vec2(x, z) + shake * spacing;
        if (!Suits(place)) continue;
        // Scale is drawn in a statement of its own, as C++ does not fix the order in which
        // arguments are evaluated.
        const float scale = AnyScale();
        Place(place, scale, AnyYaw());
      }
    }
  }

  std::vector<Placement> placements;

 private:
  float AnyScale() { return random_.Range(scale_.x, scale_.y); }
  float AnyYaw() { return random_.Range(0.0f, 360.0f); }

  bool Suits(Vec2 place) const {
    if (!Within(relief_.WildnessAt(place), wildness_)) return false;
    // A higher cover lets more places through, and patches of 0 turn the test off. The noise has
    // its own seed, so rules with equal settings share their patches.
    if (patches_ > 0 && Patchiness({place.x, 0, place.y}, patches_, patchSeed_) > cover_)
      return false;
    return Within(relief_.HeightAt(place), height_) && relief_.SlopeAt(place) <= slope_;
  }

  void Place(Vec2 place, float scale, float yaw) {
    // Sinking grows with the scale, so large copies go in proportionally deep.
    const Vec3 position(place.x, relief_.HeightAt(place) - sink_ * scale, place.y);
    const Color tint = tints_.empty() ? Color() : random_.Pick(tints_);
    placements.push_back({Mat4::TRS(position, Quat::Euler(0, yaw, 0), Vec3(scale)), tint});
  }

  const Relief& relief_;
  RandomSource random_;
  Vec2 wildness_;
  Vec2 height_;
  float slope_;
  float patches_;
  float cover_;
  int patchSeed_;
  Vec2 scale_;
  float sink_;
  std::vector<Color> tints_;
};

}  // namespace

std::vector<Placement> Scatter(const DataNode& rule, const Relief& relief, uint64_t seed) {
  Sower sower(rule, relief, seed);
  for (const DataNode& spot : rule["at"].items()) sower.PlaceAt(spot);
  // Listed spots end the rule here; spacing and areas are then not read.
  if (rule["at"]) return std::move(sower.placements);

  const float spacing = rule.Require("spacing").As<float>();
  // Written as a negation so that NaN fails too. The limit also bounds the number of grid steps.
  if (!(spacing >= kMinSpacing)) rule["spacing"].Fail("the spacing is too small");
  for (const Rect& area : rule["areas"].As<std::vector<Rect>>()) {
    sower.Sow(area.min(), area.max(), spacing);
  }
  if (!rule["areas"]) sower.Sow(relief.min(), relief.max(), spacing);
  return std::move(sower.placements);
}

}  // namespace engine::art
