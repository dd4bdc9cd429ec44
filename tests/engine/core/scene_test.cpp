/*
 * Checks the life of scene objects: the order of their hooks, loading and leaving scenes, copying,
 * transforms, rectangles and standstills. Most tests spawn a small tree from YAML, run frames by
 * hand and compare either the Probe diary or the resulting positions. The diary outlives a test,
 * so the fixture clears it first, and tests that care about one stretch empty it just before.
 */
#include <malloc.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "engine/core/probe.h"
#include "support/engine_test.h"

// The template tests also write Probe in their YAML and do not register it, so they depend on this
// line.
REGISTER_COMPONENT(Probe);

namespace {

class SceneTest : public EngineTest {
 protected:
  SceneTest() { Probe::diary.clear(); }
};

TEST_F(SceneTest, HooksRunInOrderAndHiddenObjectsWaitForTheirFirstActivation) {
  auto root = Spawn("{Probe: {number: 1}, children: {A: {active: false, Probe: {number: 2}}}}");
  // The fields are filled before OnCreate, or this would read create0. The hidden child has had no
  // hook at all yet.
  EXPECT_EQ(Probe::TakeDiary(), "create1 enable1");
  RunFrames();
  EXPECT_EQ(Probe::TakeDiary(), "start1 update1 late1");
  root->At("A")->SetActive(true);
  root->GetComponent<Probe>()->SetEnabled(false);
  RunFrames();
  EXPECT_EQ(Probe::TakeDiary(), "create2 enable2 disable1 start2 update2 late2");
  Destroy(root);
  RunFrames();
  // Destroy waits for the end of the frame, so the child still gets its update. Probe 1 was
  // already disabled and gets neither an update nor a second disable.
  EXPECT_EQ(Probe::TakeDiary(), "update2 late2 disable2 destroy1 destroy2");
  EXPECT_FALSE(root);
}

TEST_F(SceneTest, ASceneLoadKeepsItsOrderAndOnlyPersistentRootsSurvive) {
  WriteContent("scenes/Next.yaml",
               "children: {A: {Probe: {number: 2, other: ../B}}, B: {Probe: {number: 3}}}");
  auto old = Spawn("Probe: {number: 1}");
  auto kept = SceneObject::Create("Kept");
  auto adopted = SceneObject::Create("Adopted");
  Scenes::Persist(kept);
  Scenes::Persist(adopted);
  // Persisting covers roots only: as a child of old, this object goes down with it.
  adopted->SetParent(old);

  // Kept in a variable so that the same action can be removed at the end. The event is static and
  // would otherwise go on writing into the diary during later tests.
  const Action<std::string> unloaded = [](std::string) { Probe::diary.push_back("unloaded"); };
  const Action<std::string, std::string> changed = [](std::string, std::string now) {
    Probe::diary.push_back(now);
  };
  Scenes::unloaded.Add(unloaded);
  Scenes::activeChanged.Add(changed);
  const SceneLoad load = Scenes::LoadAsync("next");
  load.AllowActivation(false);
  load.OnDone([] { Probe::diary.push_back("done"); });
  RunFrames(5);
  // Loading halts at 0.9 until activation is allowed, and the old scene stays until then.
  EXPECT_FLOAT_EQ(load.progress(), 0.9f);

  Probe::TakeDiary();
  load.AllowActivation(true);
  RunFrames();
  // The old scene is gone before the new one is announced, both new objects are created before
  // done is called, and the first start comes after that. A refers to B, which is created later,
  // and the link must still hold.
  EXPECT_TRUE(Probe::TakeDiary().starts_with(
      "disable1 destroy1 unloaded Next create2 enable2 create3 enable3 done start2"));
  EXPECT_TRUE(kept && !adopted && !old);
  EXPECT_EQ(Scenes::Find("A")->GetComponent<Probe>()->other->object(), Scenes::Find("/B"));
  Scenes::unloaded.Remove(unloaded);
  Scenes::activeChanged.Remove(changed);
}

TEST_F(SceneTest, AnAdditiveSceneComesAndGoesAlone) {
  WriteContent("scenes/Extra.yaml", "children: {Tree: {tag: Plant}}");
  auto mine = SceneObject::Create("Mine");
  Scenes::LoadNow("Extra", LoadMode::Additive);
  EXPECT_TRUE(Scenes::FindWithTag("Plant"));
  Scenes::Unload("Extra");
  EXPECT_TRUE(mine && !Scenes::FindWithTag("Plant"));

  const SceneLoad missing = Scenes::Load("Nowhere");
  RunFrames();
  ExpectError("Nowhere");
  // A failed load still counts as done, and must leave the current scene as it was.
  EXPECT_TRUE(missing.done() && missing.failed() && mine);

  // An empty file, or one of comments alone, is no scene.
  WriteContent("scenes/Blank.yaml", "# nothing yet\n");
  EXPECT_FALSE(Scenes::LoadNow("Blank"));
  ExpectError("Blank.yaml");
  ExpectError("Blank");
  EXPECT_TRUE(mine);
}

// Freed memory below memory in use stays with the program, unless a scene change hands it back.
TEST_F(SceneTest, ASceneChangeHandsBackTheMemoryFreedBeforeIt) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
  GTEST_SKIP() << "a sanitized build allocates apart from the system allocator, and holds what "
                  "is freed on purpose";
#endif
#endif
  const auto residentMegabytes = [] {
    long pages = 0;
    long resident = 0;
    // The second number in statm is the resident size in pages, turned into megabytes below.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1 << 20);
  };
  WriteContent("scenes/Next.yaml", "children: {A: {}}");
  // As the drawing driver has it.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  std::vector<std::unique_ptr<char[]>> blocks;
  // 65536 blocks of 1 KB make 64 MB. They are small enough to come from the heap instead of
  // separate mappings, and writing to them makes their pages resident.
  for (int i = 0; i < 64 * 1024; ++i) {
    blocks.emplace_back(new char[1024]);
    std::memset(blocks.back().get(), 1, 1024);
  }
  // Allocated last so that it lies above the freed blocks and keeps the heap from simply shrinking
  // from its end.
  const auto above = std::make_unique<char[]>(1024);
  blocks.clear();
  const long before = residentMegabytes();
  RunFrames();
  EXPECT_GT(residentMegabytes(), before - 8);

  ASSERT_TRUE(Scenes::LoadNow("Next"));
  RunFrames();
  // At least 48 of the 64 MB must be gone; the rest is leeway for other allocations.
  EXPECT_LT(residentMegabytes(), before - 48);
}

TEST_F(SceneTest, ACopyOfALiveObjectRemapsInnerReferencesOnly) {
  auto outside = SceneObject::Create("Outside");
  auto source = Spawn("{Probe: {other: A, objects: [A]}, children: {A: {Probe: }}}");
  source->GetComponent<Probe>()->objects.push_back(outside);
  EXPECT_TRUE(source->Send("SetNumber", "7"));

  // Copying a component copies its whole object and returns the matching component of the copy.
  auto copy = Instantiate(source->GetComponent<Probe>());
  EXPECT_EQ(copy->object()->name(), source->name() + "(Clone)");
  EXPECT_EQ(copy->number, 7);
  EXPECT_EQ(copy->other->object(), copy->object()->Child(0));
  EXPECT_EQ(copy->objects, (std::vector{copy->object()->Child(0), outside}));
}

TEST_F(SceneTest, TransformsComposeAndReparentingKeepsTheWorldPose) {
  auto root =
      Spawn("{at: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: {A: {at: [0, 0, 1]}}}");
  auto child = root->At("A");
  // The quarter turn takes the child's z of 1 to x, the scale doubles it, and the parent's 1 makes
  // 3.
  EXPECT_LT(Distance(child->position(), Vec3(3, 0, 0)), 1e-5f);
  root->Move({0, 5, 0});
  child->SetParent(nullptr);
  EXPECT_LT(Distance(child->localPosition(), Vec3(3, 5, 0)), 1e-5f);
  EXPECT_NEAR(child->localEuler().y, 90, 1e-3f);
  EXPECT_FLOAT_EQ(child->localScale().x, 2);
  EXPECT_THROW(root->SetParent(root), std::logic_error);
}

TEST_F(SceneTest, RectanglesFollowTheirParent) {
  auto root = Spawn(R"(
    size: [200, 100]
    children:
      Corner: {anchor: top_right, at: [-10, -5], size: 20}
      Inner: {inset: [10, 20, 30, 40]})");
  root->SetSize({400, 200});
  // The enlarged parent has its top right corner at (200, 100), and the offset of (-10, -5) leads
  // to (190, 95).
  EXPECT_EQ(root->At("Corner")->position(), Vec3(190, 95, 0));
  EXPECT_EQ(root->At("Inner")->worldCorners()[0], Vec3(-190, -80, 0));
  // The inset runs left, bottom, right, top: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
  EXPECT_EQ(root->At("Inner")->size(), Vec2(360, 140));
}

TEST_F(SceneTest, AStandstillStopsAllButItsOwnerAndLeavesNoJump) {
  Spawn("Probe: {number: 1}");
  RunFrames();
  auto card = Spawn("Probe: {number: 2}");
  const float before = Time::now();
  Probe::TakeDiary();
  Frame::BeginStandstill(card);
  RunFrames();
  EXPECT_EQ(Probe::TakeDiary(), "start2 update2 late2");
  RunFrames(100);
  DestroyNow(card);
  RunFrames();
  // Destroying the owner ended the standstill. Of all the frames since before, just the last one
  // counts, so time moves on by one frame and not by the hundred spent waiting.
  EXPECT_FLOAT_EQ(Time::now(), before + Time::kFrameSeconds);
}

}  // namespace
