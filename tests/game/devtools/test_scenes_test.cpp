/*
 * Exercises several small components that have little to do with each other: a scroll bar that
 * settles on pages, lines drawn between points on the screen, a few plain pieces and a jump
 * between scenes. Each test spawns what it needs and runs time only where the component acts over
 * several frames.
 */
#include "game/devtools/test_scenes.h"

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace {

using devtools::GLDrawLines;
using devtools::PlayerData;

class TestScenesTest : public EngineTest {};

TEST_F(TestScenesTest, AReleasedScrollBarGlidesToTheNearestPage) {
  struct Case {
    float released;
    float page;
  };
  // The five pages lie 0.25 apart, and the border between two is halfway. A value right on a
  // border goes to the lower page, so 0.125 gives 0 and 0.126 gives 0.25.
  for (const Case c : {Case{0.125f, 0}, Case{0.126f, 0.25f}, Case{0.375f, 0.25f}, Case{0.6f, 0.5f},
                       Case{0.875f, 0.75f}, Case{0.876f, 1}, Case{1, 1}}) {
    EXPECT_EQ(devtools::Test::NearestPage(c.released), c.page) << c.released;
  }

  const auto rig = Spawn("{children: {Bar: {Slider: {}}, Pages: {Test: {m_Scrollbar: ../Bar}}}}");
  const auto bar = rig->Find("Bar")->GetComponent<Slider>();
  const auto pages = rig->Find("Pages")->GetComponent<devtools::Test>();
  // The press comes before the bar is moved, because a bar that is not held may glide away from
  // the value set here.
  pages->OnPointerDown();
  bar->SetValue(0.126f);
  RunFrames();
  EXPECT_EQ(bar->value(), 0.126f) << "a held bar stays where it is dragged";
  pages->OnPointerUp();
  RunSeconds(0.1f);
  EXPECT_GT(bar->value(), 0.126f);
  EXPECT_LT(bar->value(), 0.25f) << "it glides";
  RunSeconds(1.5f);
  EXPECT_EQ(bar->value(), 0.25f) << "and lands on the page exactly";

  // The buttons count from 1, so button 5 leads to (5 - 1) * 0.25 = 1, and 0 below is no page.
  pages->OnButtonClick(5);
  RunSeconds(2);
  EXPECT_EQ(bar->value(), 1);
  // A page that does not exist keeps the last target, and the move still starts.
  bar->SetValue(0.5f);
  pages->OnButtonClick(0);
  ExpectError("!!!!!");
  RunSeconds(2);
  EXPECT_EQ(bar->value(), 1);
}

TEST_F(TestScenesTest, PointsOnTheScreenBecomeRedLinesOnTheNearPlane) {
  const auto eye = Spawn("{tag: MainCamera, Camera: {}}");
  const auto camera = eye->GetComponent<Camera>();
  const auto lines = Spawn("GLDrawLines: {}")->GetComponent<GLDrawLines>();
  lines->addPoint({0, 0});
  lines->addPoint({0.005f, 0.005f});
  EXPECT_TRUE(lines->worldPoints().empty()) << "points at the corner are taken as none";

  DrawList::BeginPicture();
  DrawList list(camera->view(), camera);
  lines->addPoint({100, 200});
  EXPECT_EQ(lines->DrawConnectingLines(lines->worldPoints(), list), 0) << "one point";
  lines->addPoint({300, 200});
  lines->addPoint({300, 600});
  // Three points make two lines, each drawn as a quad of four corners, which gives the eight
  // vertices. The call with one point added none.
  EXPECT_EQ(lines->DrawConnectingLines(lines->worldPoints(), list), 2);
  EXPECT_EQ(list.vertices().size(), 8u);
  EXPECT_EQ(list.vertices()[0].color, Color(1, 0, 0, 1).packed());
  // Projecting the stored world point back must give the pixel it came from, at the depth of the
  // near plane.
  const Vec3 screen = camera->WorldToScreen(lines->worldPoints()[1]);
  EXPECT_NEAR(screen.x, 300, 0.01f);
  EXPECT_NEAR(screen.z, camera->nearPlane, 0.001f);
  EXPECT_EQ(lines->screenPoints()[2], Vec2(300, 600));

  // A point added after a clear is asked for goes with the others when it runs.
  lines->clearPoint();
  // The clear runs some time after it is asked for. The new point is added 1 second into the wait,
  // and by 3.1 seconds both lists are empty.
  RunSeconds(1);
  lines->addPoint({50, 50});
  RunSeconds(2.1f);
  EXPECT_TRUE(lines->worldPoints().empty());
  EXPECT_TRUE(lines->screenPoints().empty());
}

TEST_F(TestScenesTest, ThePlainPiecesHoldNothing) {
  // Text that cannot be parsed gives an empty record and no failure, and a field in valid text is
  // not kept either.
  EXPECT_EQ(PlayerData::ParseFrom("not json").ToString(), "{}");
  EXPECT_EQ(PlayerData::ParseFrom("{\"level\": 3}").ToString(), "{}");
  const auto object = Spawn("{TestDrawGizmos: {}, AwardRoomManager: {}, MirrorReflection: {}}");
  RunFrames();
  // The gizmo component is gone after a frame, while its neighbour on the same object stays.
  EXPECT_FALSE(object->GetComponent<devtools::TestDrawGizmos>());
  EXPECT_TRUE(object->GetComponent<devtools::AwardRoomManager>());
}

TEST_F(TestScenesTest, TheJumpButtonsSwitchScenes) {
  WriteContent("scenes/Empty.yaml", "children: {Stage: {}}");
  const auto jump = Spawn("JumpTest: {}")->GetComponent<devtools::JumpTest>();
  jump->Next();
  // The name is set as soon as the button is pressed, but the scene itself is given a second to
  // load.
  EXPECT_EQ(jump->cur, "Empty");
  RunSeconds(1);
  EXPECT_TRUE(Scenes::IsLoaded("Empty"));
  EXPECT_TRUE(Scenes::Find("Stage"));
}

}  // namespace
