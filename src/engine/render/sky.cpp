#include "engine/render/sky.h"

#include <span>
#include <utility>

#include "engine/math/random.h"
#include "engine/render/shapes.h"

namespace engine {
namespace {

constexpr int kCloudShapes = 6;
constexpr uint64_t kCloudSeed = 11;
constexpr float kLowestCloudDegrees = 10;
constexpr float kHighestCloudDegrees = 24;
// Steps of this size spread any number of clouds evenly.
constexpr float kGoldenFraction = 0.618034f;
// The dome's rings run from straight down to straight up, five degrees each. Those lower than 5
// degrees below the horizon are always behind the ground or the far hills from where a hunter
// stands, and the clear colour is the same haze; a software driver would fill them for nothing.
constexpr int kDomeRings = 36;
constexpr int kDomeSegments = 24;
constexpr int kHiddenRings = 17;
// Cut in two bands, up to 30 degrees above the horizon and above that, so that a wedge's box lies
// well away from the eye.
constexpr std::pair<int, int> kBands[] = {{kHiddenRings, 24}, {24, kDomeRings}};

Mesh MakeDome() {
  Mesh dome = shapes::Sphere(kDomeRings, kDomeSegments);
  const auto hiddenCorners = static_cast<uint32_t>(kHiddenRings * (kDomeSegments + 1));
  dome.indices.erase(dome.indices.begin(), dome.indices.begin() + kHiddenRings * kDomeSegments * 6);
  for (uint32_t& index : dome.indices) index -= hiddenCorners;
  for (auto* corners : {&dome.positions, &dome.normals}) {
    corners->erase(corners->begin(), corners->begin() + hiddenCorners);
  }
  dome.uvs.erase(dome.uvs.begin(), dome.uvs.begin() + hiddenCorners);
  // A view sees a few wedges of the dome, so they are laid out one after the other, a band at a
  // time.
  std::vector<uint32_t> byWedge;
  byWedge.reserve(dome.indices.size());
  for (const auto [low, high] : kBands) {
    for (int segment = 0; segment < kDomeSegments; ++segment) {
      for (int ring = low; ring < high; ++ring) {
        const auto quad =
            dome.indices.begin() + ((ring - kHiddenRings) * kDomeSegments + segment) * 6;
        byWedge.insert(byWedge.end(), quad, quad + 6);
      }
    }
  }
  dome.indices = std::move(byWedge);
  return dome;
}

// A row of puffs, tallest in the middle and cut off flat below, about one unit wide.
Mesh MakeCloud(RandomSource& random) {
  const Mesh puff = shapes::Sphere(5, 8);
  const int puffs = random.Range(4, 7);
  Mesh cloud;
  for (int i = 0; i < puffs; ++i) {
    const float along = (i + 0.5f) / puffs;
    const float size = (0.14f + 0.24f * std::sin(along * math::kPi)) * random.Range(0.75f, 1.15f);
    const Vec3 place(0.85f * (along - 0.5f), 0.1f * size, random.Range(-0.06f, 0.06f));
    cloud.Append(puff, Mat4::TRS(place, Quat::Euler(0, random.Range(0, 360), 0),
                                 Vec3(1.15f, 0.8f, 0.8f) * size));
  }
  for (Vec3& position : cloud.positions) {
    if (position.y < 0) position.y *= 0.2f;
  }
  return cloud;
}

}  // namespace

Sky::Sky() : dome_(MakeDome()) {
  uint32_t first = 0;
  for (const auto [low, high] : kBands) {
    for (int segment = 0; segment < kDomeSegments; ++segment) {
      const auto count = static_cast<uint32_t>((high - low) * 6);
      Bounds directions(dome_.normals[dome_.indices[first]], Vec3());
      for (uint32_t i = first; i < first + count; ++i)
        directions.Include(dome_.normals[dome_.indices[i]]);
      wedges_.push_back({directions, first, count});
      first += count;
    }
  }
  RandomSource random(kCloudSeed);
  for (int i = 0; i < kCloudShapes; ++i) clouds_.push_back(MakeCloud(random));
}

void Sky::Submit(DrawList& list, const Environment& environment, float distance) const {
  if (!environment.skyMaterial || list.view().orthographic()) return;
  const Asset<Material> air = environment.skyMaterial->Copy();
  air->SetColor("_Zenith", environment.zenithColor);
  SubmitDome(list, air, distance);

  const Asset<Material> vapour = Material::Named("cloud")->Copy();
  vapour->SetColor("_Zenith", environment.zenithColor);
  RandomSource random(kCloudSeed);
  for (int i = 0; i < environment.cloudCount; ++i) {
    const float height = math::Repeat(i * kGoldenFraction, 1);
    const float yaw = (i + random.Range(-0.3f, 0.3f)) * 360 / environment.cloudCount;
    const Quat bearing = Quat::Euler(-math::Lerp(kLowestCloudDegrees, kHighestCloudDegrees, height),
                                     yaw + environment.cloudTurn(), 0);
    const float size = distance * math::Lerp(0.13f, 0.22f, height) * random.Range(0.7f, 1.25f);
    const Mat4 matrix =
        Mat4::TRS(list.view().position() + bearing * Vec3(0, 0, distance), bearing, Vec3(size));
    const Mesh& cloud = clouds_[i % kCloudShapes];
    const Bounds box = cloud.bounds().Transformed(matrix);
    if (!list.view().Sees(box)) continue;
    list.AddMesh({.mesh = &cloud,
                  .matrix = matrix,
                  .bounds = box,
                  .style = {.material = vapour},
                  .tint = environment.cloudColor.WithAlpha(1)});
  }
}

// The dome's triangles are flat, so each lies inside the box of its wedge's corners. In a band,
// the runs wrap round from the last wedge to the first.
void Sky::SubmitDome(DrawList& list, const Asset<Material>& air, float distance) const {
  const View& view = list.view();
  const auto add = [&](const Wedge& first, const Wedge& last) {
    list.AddMesh({.mesh = &dome_,
                  .firstIndex = first.firstIndex,
                  .indexCount = last.firstIndex + last.indexCount - first.firstIndex,
                  .style = {.material = air},
                  .still = true});
  };
  for (size_t band = 0; band < wedges_.size(); band += kDomeSegments) {
    const std::span<const Wedge> wedges(wedges_.begin() + band, kDomeSegments);
    const auto seen = [&](size_t wedge) {
      const Bounds& directions = wedges[wedge % wedges.size()].directions;
      return view.Sees(
          Bounds(view.position() + directions.center * distance, directions.size() * distance));
    };
    size_t start = 0;
    while (start < wedges.size() && seen(start)) ++start;
    if (start == wedges.size()) {
      add(wedges.front(), wedges.back());
      continue;
    }
    // From the first wedge out of sight round to it again.
    for (size_t wedge = start + 1; wedge <= start + wedges.size(); ++wedge) {
      if (!seen(wedge)) continue;
      size_t end = wedge;
      while (seen(end)) ++end;
      const size_t first = wedge % wedges.size();
      const size_t last = (end - 1) % wedges.size();
      if (first <= last) {
        add(wedges[first], wedges[last]);
      } else {
        add(wedges[first], wedges.back());
        add(wedges.front(), wedges[last]);
      }
      wedge = end;
    }
  }
}

}  // namespace engine
