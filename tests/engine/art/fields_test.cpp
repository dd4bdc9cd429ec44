/*
 * Checks the points written in the campaign's fields against the landscape that each scene's
 * recipe builds. Every spot and route point must lie on the ground, within the picture and in
 * clear sight of its viewpoint's eye. Sight is tested against the relief and against the triangles
 * of the plants.
 */
#include "engine/art/landscape/landscape.h"
#include "engine/art/parameters.h"
#include "engine/assets/codec.h"
#include "engine/assets/content.h"
#include "support/engine_test.h"

namespace {

using FieldsTest = EngineTest;

// The segment meets the triangle when its ends lie on different sides of the plane and its line
// passes all three edges the same way round. Either winding of the corners will do.
bool Crosses(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c) {
  const auto side = [](Vec3 p, Vec3 q, Vec3 r, Vec3 s) {
    return Dot(Cross(q - p, r - p), s - p) > 0;
  };
  const bool turn = side(from, to, a, b);
  return side(a, b, c, from) != side(a, b, c, to) && side(from, to, b, c) == turn &&
         side(from, to, c, a) == turn;
}

// By what is drawn, not by what stops a shot: leaves hide an animal too.
bool Hidden(const art::Landscape& land, Vec3 eye, Vec3 point) {
  const Ray sight(eye, point - eye);
  // Samples the relief along the line of sight, in steps of one.
  for (float along = 0; along < Distance(eye, point); ++along) {
    if (land.relief.HeightAt(sight.PointAt(along).xz()) > sight.PointAt(along).y) return true;
  }
  for (const art::Landscape::Planting& planting : land.plantings) {
    if (planting.groundCover) continue;
    for (const art::Placement& placement : planting.placements) {
      // The box is a quick first test, to spare most plants the walk over their triangles. The ray
      // goes on past the point, but Crosses looks only at the stretch up to it.
      if (!planting.mesh->bounds().Transformed(placement.matrix).Raycast(sight)) continue;
      // Moving two points into the mesh's space is cheaper than moving every corner out of it.
      const Mat4 inverse = placement.matrix.inverse();
      const Vec3 from = inverse.MultiplyPoint(eye), to = inverse.MultiplyPoint(point);
      const std::vector<Vec3>& corners = planting.mesh->positions;
      // Each three positions in a row form one triangle.
      for (size_t i = 0; i < corners.size(); i += 3) {
        if (Crosses(from, to, corners[i], corners[i + 1], corners[i + 2])) return true;
      }
    }
  }
  return false;
}

void ExpectOpenAndInView(const art::Landscape& land, const DataNode& view,
                         const DataNode& written) {
  SCOPED_TRACE(written.location().text());
  const auto eye = view["eye"].As<Vec3>();
  const auto point = written.As<Vec3>();
  // Half the picture's width at a distance of 1, from the vertical angle and a screen of 640 by
  // 1136. An angle of 60 gives 0.577 * 0.563 = 0.325, so at a depth of 20 a point may be 6.5 to
  // either side.
  const float halfWidth = std::tan(view["fov"].As<float>() / 2 * math::kDegToRad) * 640 / 1136;
  EXPECT_NEAR(land.relief.HeightAt(point.xz()), point.y, 0.05f);
  // The view runs along z. A point behind the eye makes the right side negative and fails.
  EXPECT_LT(std::abs(point.x - eye.x), halfWidth * (point.z - eye.z));
  // Looks at a place one unit up, as the ground at the point itself could hide it.
  EXPECT_FALSE(Hidden(land, eye, point + Vec3::Up())) << ToString(point);
}

TEST_F(FieldsTest, RoutesAndSpotsLieOnOpenGroundInViewOfTheirEye) {
  const DataNode fields = *Content::Yaml("campaign", "fields");
  for (const auto& [scene, field] : fields.entries()) {
    const DataNode root = (*Content::Yaml("scenes", scene))["children"]["GoField"];
    const art::Landscape land(
        art::ResolveRecipe("landscapes", root["children"]["Land"]["landscape"]));
    for (const DataNode& view : field["viewpoints"].items()) {
      for (const DataNode& spot : view["spots"].items()) ExpectOpenAndInView(land, view, spot);
      for (const DataNode& route : view["routes"].items()) {
        for (const DataNode& point : route["points"].items())
          ExpectOpenAndInView(land, view, point);
      }
      // Escapes need only lie on the ground; they may be hidden or out of view.
      for (const Vec3 escape : view["escapes"].As<std::vector<Vec3>>()) {
        EXPECT_NEAR(land.relief.HeightAt(escape.xz()), escape.y, 0.05f)
            << scene << ToString(escape);
      }
    }
  }
}

}  // namespace
