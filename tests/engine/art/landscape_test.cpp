/*
 * Builds a small valley from one recipe and checks that its drawn ground, its plants and the
 * objects resting on it agree about height. Two tests parse the recipe straight into a Landscape.
 * The third spawns it as a scene object, so that the terrain comes and goes with that object.
 */
#include "engine/art/landscape/landscape.h"

#include "engine/art/landscape/terrain.h"
#include "support/engine_test.h"

namespace {

const std::string kValley = R"(
  relief:
    from: [-60, -60]
    to: [60, 60]
    cell: 5
    clearings: [{at: [0, 0], radius: 20}]
    wilds: {height: 12, reach: 30, bumps: 10, size: 25}
    hills: [{at: [40, 40], radius: 18, height: -3, top: 0.5}]
  ground: {surface: grass, color: "#80B050"}
  water: {level: -1, color: "#3090C0"}
  scatter:
    posts: {model: {parts: {post: {box: 1}}}, spacing: 4, wildness: [2, 99], slope: 9}
)";

using LandscapeTest = EngineTest;

TEST_F(LandscapeTest, HeightsLieOnTheDrawnTriangles) {
  const art::Landscape valley(DataNode::Parse(kValley, "test"));
  for (const art::Shape::Face& face : valley.ground.faces) {
    // Lies inside the triangle, off its corners and edges, where a height not taken from the
    // triangle's own plane would differ.
    const Vec3 point = Lerp(valley.ground.center(face), valley.ground.corner(face, 0), 0.3f);
    ASSERT_NEAR(valley.relief.HeightAt(point.xz()), point.y, 0.001f);
    ASSERT_GT(valley.ground.normal(face).y, 0);
  }
}

TEST_F(LandscapeTest, PlantsStandOnDryGroundOutsideTheClearing) {
  const art::Landscape valley(DataNode::Parse(kValley, "test"));
  ASSERT_GT(valley.plantings[0].placements.size(), 500u);
  for (const art::Placement& placement : valley.plantings[0].placements) {
    const Vec3 foot = placement.matrix.position();
    // The clearing's radius of 20 plus the lower wildness bound of 2 gives 22, less a tenth of
    // slack.
    ASSERT_GT(foot.xz().length(), 21.9f);
    ASSERT_GT(foot.y, -1);
    ASSERT_FLOAT_EQ(foot.y, valley.relief.HeightAt(foot.xz()));
  }
}

TEST_F(LandscapeTest, ThingsSnapToTheTerrainWhileItExists) {
  const Ref<SceneObject> land = Spawn("at: [100, 7, 0]\nlandscape:" + kValley);
  const Ref<SceneObject> crate = Spawn("{at: [140, 50, 40], SnapToGround: {lift: 1}}");
  RunFrames();
  // Measured from the land, the crate is over the hill's middle at (40, 40): 7 - 3 + lift 1 = 5.
  EXPECT_EQ(crate->position(), Vec3(140, 5, 40));
  DestroyNow(land);
  EXPECT_EQ(Terrain::Snap({1, 2, 3}), Vec3(1, 2, 3));
}

}  // namespace
