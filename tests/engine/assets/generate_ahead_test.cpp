#include <chrono>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace {

class GenerateAheadTest : public EngineTest {
 protected:
  // Waits, for a few seconds at most, until what the template generates is made.
  static bool Prepared(std::string_view path) {
    for (int tries = 0; tries < 5000; ++tries) {
      if (Resources::PrepareTemplate(path)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // The middle and the size of each of its renderers.
  static std::vector<std::pair<Vec3, Vec3>> Shapes(const Ref<SceneObject>& model) {
    std::vector<std::pair<Vec3, Vec3>> shapes;
    for (const Ref<Renderer>& each : model->ComponentsInChildren<Renderer>())
      shapes.emplace_back(each->bounds().center, each->bounds().size());
    return shapes;
  }
};

// A template whose model was made on another thread is the one made at once, and a bad recipe
// made so is reported when the template is made, which then lacks only its model.
TEST_F(GenerateAheadTest, ATemplateWhoseModelIsMadeAheadIsTheOneMadeAtOnce) {
  WriteContent("models/post.yaml", "parts: {post: {box: [1, 4, 1], at: [0, 2, 0]}, cap: {box: 2}}");
  WriteContent("templates/post.yaml", "model: post");
  WriteContent("templates/post_now.yaml", "model: post");
  WriteContent("models/broken.yaml", "parts: {post: {box: $wide}}");
  WriteContent("templates/broken.yaml", "{model: broken, at: [1, 0, 0]}");

  ASSERT_TRUE(Prepared("post"));
  const Ref<SceneObject> ahead = Resources::Template("post");
  EXPECT_TRUE(Resources::PrepareTemplate("post"));
  const std::vector<std::pair<Vec3, Vec3>> shapes = Shapes(ahead);
  EXPECT_FALSE(shapes.empty());
  EXPECT_EQ(shapes, Shapes(Resources::Template("post_now")));

  ASSERT_TRUE(Prepared("broken"));
  const Ref<SceneObject> broken = Resources::Template("broken");
  ExpectError("no parameter 'wide'");
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->position(), Vec3(1, 0, 0));
  EXPECT_TRUE(Shapes(broken).empty());
}

// What was made ahead for a template that is never made is let go with the loaded content.
TEST_F(GenerateAheadTest, WhatIsMadeAheadAndNeverAskedForGoesWithTheContent) {
  WriteContent("models/post.yaml", "parts: {post: {box: [1, 4, 1]}}");
  WriteContent("templates/post.yaml", "model: post");
  ASSERT_TRUE(Prepared("post"));
  Resources::Clear();
  WriteContent("models/post.yaml", "parts: {post: {box: [3, 4, 1]}}");
  EXPECT_EQ(Shapes(Resources::Template("post")).at(0).second, Vec3(3, 4, 1));
}

}  // namespace
