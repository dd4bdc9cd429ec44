/*
 * Builds models from short recipes and checks the geometry, paint, parameters, skinning and error
 * reports that come out. Most tests parse a recipe and look at the merged shape. The skinning test
 * spawns a whole figure and reads its posed vertices, and the error test goes through content
 * files, because a report has to name the file and line.
 */
#include "engine/art/model.h"

#include "engine/assets/codec.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace {

using art::Model;
using art::Shape;

class ModelTest : public EngineTest {
 protected:
  static Shape Part(const std::string& part) {
    return Model::Build(DataNode::Parse("parts: {only: " + part + "}", "test")).Merged();
  }

  // Right only for a closed shape whose faces all look outwards, and so is taken far off its
  // centre.
  static float Volume(const Shape& shape) {
    // Each face adds the signed volume of the tetrahedron it spans with this point, so a face
    // turned inwards subtracts. From the centre of a symmetric shape, some faults could cancel out
    // or go unseen.
    const Vec3 origin(7, -5, 3);
    float volume = 0;
    for (const Shape::Face& face : shape.faces) {
      const auto corner = [&](int i) { return shape.corner(face, i) - origin; };
      volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
  }
};

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
  // The volumes are worked out by hand. A bevel of 1 on a box of 2 leaves an octahedron of radius
  // 1, so 4/3; four sides of radius 1 enclose an area of 2, so the cone of height 3 holds 2 * 3 /
  // 3 = 2. The scale of -1 would give -3 if the faces were not turned back, and the two extrusions
  // trace the same L in opposite directions.
  const std::pair<std::string, float> cases[] = {
      {"{box: [1, 2, 3]}", 6},
      {"{box: 2, bevel: 1}", 4.0f / 3},
      {"{box: 1, at: [2, 0, 0], mirror: true}", 2},
      {"{box: 1, scale: [-1, 1, 1], repeat: {count: 3, at: [0, 2, 0]}}", 3},
      {"{blob: [1, 2, 3], detail: 0}", 8},
      {"{blob: 1, detail: 1}", 2.536f},
      {"{loft: [[0, 0, 0, 1, 2], [0, 0, 3, 1, 2]], sides: 4, square: 1, steps: 3}", 24},
      {"{loft: [[0, 0, 0, 1], [-3, 0, 0, 1]], sides: 4}", 6},
      {"{lathe: [[0, 0], [1, 0], [0, 3]], sides: 4}", 2},
      {"{lathe: [[0, 0], [1, 0], [0, 3]], sides: 4, axis: z}", 2},
      {"{extrude: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], width: 2}", 6},
      {"{extrude: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], width: 2, axis: z}", 6},
  };
  for (const auto& [part, volume] : cases) EXPECT_NEAR(Volume(Part(part)), volume, 0.01f) << part;
}

TEST_F(ModelTest, PaintTakesOnlyTheFacesThatMeetEveryCondition) {
  const Shape shape = Part(R"({box: 1, repeat: {count: 2, at: [0, 5, 0]},
                              paint: [{color: "#FF0000", facing: [0, -1, 0], above: 2}]})");
  // The boxes have their undersides at -0.5 and 4.5. Both face down but only the second is above
  // 2, and no other face has its centre at 4.5.
  for (const Shape::Face& face : shape.faces) {
    EXPECT_EQ(face.colors[0] == Color::Red(), shape.center(face).y == 4.5f);
  }
}

TEST_F(ModelTest, AVariantChangesParametersThatOthersDependOn) {
  WriteContent("models/post.yaml", R"(
params: {tall: 2, half: $tall / 2}
parts:
  post: {box: [1, $tall, 1], at: [0, $half, -(1 + $half) * 2]}
  cap: {box: 9})");
  const DataNode variant =
      DataNode::Parse("{extends: post, params: {tall: 6}, parts: {cap: remove}}", "test");
  // With tall at 6, half becomes 3 and the depth -(1 + 3) * 2 = -8. Had the cap stayed, its 9
  // units would swamp these bounds.
  const Bounds bounds = Model::Build(variant).Merged().bounds();
  EXPECT_EQ(bounds.size(), Vec3(1, 6, 1));
  EXPECT_EQ(bounds.center, Vec3(0, 3, -8));
}

TEST_F(ModelTest, AMirroredLimbFollowsItsOwnBone) {
  const Ref<SceneObject> figure = Spawn(R"(
model:
  skinned: true
  nodes: {Body: {scale: 2}, ArmL: {parent: Body, at: [-1, 0, 0], mirror: true}}
  parts: {arms: {node: Body, mirror: true, loft: [[0, 0, 0, 0.1, ArmL], [0, -1, 0, 0.1, ArmL]]}})");
  figure->At("Body/ArmR")->Move({0, 10, 0});
  // The doubled body puts the arms at x = -2 and 2 with a radius of 0.2, and each hangs from y = 0
  // to -2, which is -1 give or take 1. Moving ArmR up by 10 must lift just the mirrored half, to a
  // middle of 9.
  for (const Vec3 point : figure->GetComponent<SkinnedMeshRenderer>()->Pose().positions) {
    EXPECT_NEAR(std::abs(point.x), 2, 0.21f);
    EXPECT_NEAR(point.y, point.x > 0 ? 9 : -1, 1.01f);
  }
}

TEST_F(ModelTest, ABadRecipeNamesItsFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"{box: 1, colour: red}", "colour"},
      {"{at: [0, 0, 0]}", "a part needs"},
      {"{box: $wide}", "no parameter 'wide'"},
      {"{box: $loop}", "depends on itself"},
      {"{box: $one / 0}", "cannot work out"},
      {"{loft: [[0, 0, 0, 1]]}", "at least 2 rows"},
      {"{loft: [[0, 0, 0], [0, 1, 0, 1]]}", "too few numbers"},
      {"{lathe: [[1, 0], [1, 1]], sides: 0}", "sides must be"},
      {"{box: 1, node: Missing}", "no node 'Missing'"},
      {"{include: nowhere}", "no recipe 'nowhere'"},
      {"{include: SELF}", "without end"},
  };
  int count = 0;
  for (auto [part, message] : cases) {
    const std::string name = "bad" + std::to_string(++count);
    // A recipe that includes itself needs its own name, which is known only here; the case is
    // copied by the loop so that it can be changed.
    if (const size_t self = part.find("SELF"); self != std::string::npos)
      part.replace(self, 4, name);
    WriteContent("models/" + name + ".yaml",
                 "# Bad.\n{params: {one: 1, loop: $loop + 1}, parts: {only: " + part + "}}");
    WriteContent("templates/" + name + ".yaml", "model: " + name);
    Resources::Template(name);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u) << part;
    EXPECT_NE(errors[0].find("models/" + name + ".yaml:2"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(message), std::string::npos) << errors[0];
  }
}

}  // namespace
