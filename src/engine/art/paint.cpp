#include "engine/art/paint.h"

#include <optional>

#include "engine/assets/codec.h"

namespace engine::art {
namespace {

// One rule. Every condition is a distance that is positive inside; `soft` is how far the colour
// takes to fade across the edge, in that condition's own measure.
class PaintRule {
 public:
  explicit PaintRule(const DataNode& rule)
      : color_(rule.Require("color").As<Color>()),
        amount_(rule.Get("amount", 1.0f)),
        soft_(rule.Get("soft", 0.0f)),
        facing_(rule["facing"].As<std::optional<Vec3>>()),
        over_(rule.Get("over", 0.5f)),
        along_(rule.Get("along", Vec3::Up())),
        above_(rule["above"].As<std::optional<float>>()),
        below_(rule["below"].As<std::optional<float>>()),
        stripes_(rule.Get("stripes", 0.0f)),
        ball_(rule["ball"].As<std::optional<Vec3>>()),
        radius_(rule.Get("radius", Vec3::One())),
        patches_(rule.Get("patches", 0.0f)),
        cover_(rule.Get("cover", 0.5f)),
        seed_(rule.Get("seed", 0)) {
    rule.AllowOnly({"color", "amount", "soft", "facing", "over", "along", "above", "below",
                    "stripes", "ball", "radius", "patches", "cover", "seed"});
    if (radius_.x * radius_.y * radius_.z == 0) rule.Fail("a ball needs a radius");
  }

  void Apply(Shape& shape) const {
    // A soft rule blends between the corners, where a hard one takes or leaves a whole face.
    std::vector<float> atPoints;
    if (soft_ > 0) {
      for (const Shape::Point& point : shape.points) atPoints.push_back(AtPlace(point.position));
    }
    for (Shape::Face& face : shape.faces) {
      float weight = amount_;
      if (facing_) weight *= Edge(Dot(shape.normal(face), facing_->normalized()) - over_);
      if (soft_ <= 0 && weight > 0) weight *= AtPlace(shape.center(face));
      for (int i = 0; i < 3 && weight > 0; ++i) {
        const float corner = soft_ > 0 ? atPoints[face.corners[i]] : 1;
        face.colors[i] = Lerp(face.colors[i], color_, weight * corner);
      }
    }
  }

 private:
  float Edge(float inside) const {
    if (soft_ <= 0) return inside > 0 ? 1 : 0;
    return math::SmoothStep(0, 1, inside / soft_ + 0.5f);
  }

  float AtPlace(Vec3 position) const {
    const float height = Dot(position, along_);
    float weight = 1;
    if (above_) weight *= Edge(height - *above_);
    if (below_) weight *= Edge(*below_ - height);
    if (stripes_ > 0) weight *= Edge(cover_ - math::PingPong(2 * height / stripes_, 1));
    if (ball_) weight *= Edge(1 - ((position - *ball_) / radius_).length());
    if (patches_ > 0) weight *= Edge(cover_ - Patchiness(position, patches_, seed_));
    return weight;
  }

  Color color_;
  float amount_;
  float soft_;
  std::optional<Vec3> facing_;
  float over_;
  Vec3 along_;
  std::optional<float> above_;
  std::optional<float> below_;
  float stripes_;
  std::optional<Vec3> ball_;
  Vec3 radius_;
  float patches_;
  float cover_;
  int seed_;
};

}  // namespace

void Paint(Shape& shape, const DataNode& rules) {
  for (const DataNode& rule : rules.items()) PaintRule(rule).Apply(shape);
}

float Patchiness(Vec3 position, float size, int seed) {
  // Odd factors keep seeds and heights off the noise's lattice, where it is always one half.
  const Vec3 at = position / size;
  const float shift = static_cast<float>(seed) * 17.31f + 0.37f;
  return math::PerlinNoise(at.x + at.y * 0.83f + shift, at.z + at.y * 0.57f - shift);
}

}  // namespace engine::art
