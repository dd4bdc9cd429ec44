#include "game/devtools/camera_move_controller.h"

#include "engine/assets/content.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/system/files.h"
#include "game/devtools/config_editor.h"
#include "game/targets/object/target_data.h"
#include "support/engine_test.h"
#include "support/tables.h"

namespace {

using devtools::CameraMoveController;
using devtools::ConfigEditor;

class CameraMoveControllerTest : public EngineTest {
 protected:
  CameraMoveControllerTest() {
    Content::AddOverlay("tests/content");
    TestTables().Level.Put({.ID = 9701, .fov = 40, .shadowPlane = 3});
    TestTables().TargetData.Put({.ID = 9002, .ResourceName = "Melon", .Life = 10});
    EXPECT_TRUE(Scenes::LoadNow("LevelBuild"));
    RunFrames();
    editor = Scenes::Find("Eye")->GetComponent<CameraMoveController>();
  }

  int IdOf(int index) const {
    return Scenes::Find("Targets")->childList()[index]->GetComponent<TargetData>()->targetDataID;
  }

  Ref<CameraMoveController> editor;
};

TEST_F(CameraMoveControllerTest, TheCameraSaveHandsTheLevelRowToTheWriter) {
  ASSERT_TRUE(editor) << "a scene being built keeps it";
  editor->object()->SetPosition({1, 2, 3});
  editor->object()->SetLocalEuler({10, 20, 0});
  editor->RefreshTargets();
  EXPECT_EQ(Scenes::Find("Targets")->position(), Vec3(1, 2, 29));
  EXPECT_NEAR(Scenes::Find("Targets")->localEuler().y, 20, 0.01f);
  editor->SaveCamera();
  const auto level = Tables().GetLevelByID(9701);
  EXPECT_EQ(level->fov, 50);
  EXPECT_EQ(level->shadowPlane, 0) << "the shadow field still holds its caption";
  EXPECT_EQ(Vec3(level->posX, level->posY, level->posZ), Vec3(1, 2, 3));
  EXPECT_NEAR(level->rotY, 20, 0.01f);
  const std::string source = Files::Read(ConfigEditor::SourceOf("Level")).bytes;
  EXPECT_TRUE(source.starts_with("ID,")) << source;
  EXPECT_NE(source.find("\n9701,"), std::string::npos) << source;

  // A save that cannot be made whole changes nothing.
  editor->mShadowHeigh = "1.5";
  editor->mFov = "wide";
  editor->SaveCamera();
  ExpectError("not a whole number");
  editor->mFov = "60";
  editor->mLevelID = 9799;
  editor->SaveCamera();
  ExpectError("GetLevelByID failed, ID: 9799");
  EXPECT_EQ(Tables().GetLevelByID(9701)->fov, 50);
  EXPECT_EQ(Tables().GetLevelByID(9701)->shadowPlane, 0);
}

TEST_F(CameraMoveControllerTest, NewTargetsAreNumberedFromTheFirstIdAndASecondSaveUpdatesThem) {
  editor->mTargetId = "10000";
  editor->SaveTargets();
  ExpectError("靶子id不能《= 10000");
  EXPECT_EQ(IdOf(1), 0);

  editor->mTargetId = "";
  editor->SaveTargets();
  EXPECT_EQ(IdOf(1), 0) << "without a first id only known targets are saved";

  editor->fovAspect = 2;
  editor->mTargetId = "10001";
  editor->SaveTargets();
  EXPECT_EQ(IdOf(0), 9002);
  EXPECT_EQ(IdOf(1), 10001);
  EXPECT_EQ(IdOf(2), 10002);
  EXPECT_EQ(IdOf(3), 0) << "a distance marker is never written";
  const auto bottle = Tables().GetTargetDataByID(10002);
  ASSERT_TRUE(bottle) << "the writer puts new rows into the tables";
  EXPECT_EQ(bottle->ResourceName, "Bottle");
  EXPECT_EQ(bottle->PosX, 5);
  EXPECT_EQ(bottle->Scale, 2);
  EXPECT_EQ(bottle->Life, 1);
  EXPECT_EQ(bottle->CtrlAniSpeed, 1);
  EXPECT_EQ(Tables().GetTargetDataByID(9002)->Life, 10) << "a known row keeps its other fields";

  Scenes::Find("Targets")->childList()[1]->SetLocalPosition({0, 0, 8});
  editor->SaveTargets();
  EXPECT_EQ(Tables().GetTargetDataByID(10001)->PosZ, 4) << "depths are divided by the aspect";
  EXPECT_FALSE(Tables().GetTargetDataByID(10003)) << "numbered targets get no new ids";
  const std::string source = Files::Read(ConfigEditor::SourceOf("TargetData")).bytes;
  EXPECT_NE(source.find("\n10002,Bottle,"), std::string::npos) << source;
}

TEST_F(CameraMoveControllerTest, TargetsThatCannotBeWrittenAreLeftWhileTheOthersAreSaved) {
  const Ref<SceneObject> targets = Scenes::Find("Targets");
  targets->childList()[0]->SetName("Melon");
  Spawn("{name: Bottle(Clone), TargetData: {}}");
  TestTables().TargetData.Put({.ID = 10001, .ResourceName = "Apple"});
  editor->mTargetId = "10001";
  editor->SaveTargets();
  ExpectError("Melon was not made from a template");
  ExpectError("已经存在一个重复的靶子id：10001");
  ExpectError("已经存在一个重复的靶子id：10001");
  EXPECT_EQ(IdOf(1), 0) << "a taken id blocks the new ones after it";
}

TEST_F(CameraMoveControllerTest, OnlyTheFirstHeldKeySteersAndTheCameraStandsOnTheGround) {
  const Vec3 start = editor->object()->position();
  Input::SetKey(Key::W, true);
  Input::SetKey(Key::Up, true);
  RunFrames(30);
  const Vec3 moved = editor->object()->position();
  EXPECT_NEAR(moved.y, 0, 0.01f) << "it stands on the floor";
  EXPECT_GT(moved.z, start.z + 8);
  EXPECT_NEAR(editor->object()->euler().x, 8, 0.01f) << "W and Up together only move";
  Input::SetKey(Key::W, false);
  RunFrames(30);
  // Angles read back in [0, 360).
  EXPECT_NEAR(editor->object()->euler().x, 360 + 8 - 10, 0.1f) << "Up alone looks up";
  Input::SetKey(Key::Up, false);
  Input::SetKey(Key::Escape, true);
  RunFrames();
  Input::SetKey(Key::Escape, false);
  RunFrames();
  EXPECT_TRUE(editor->mShowGui);
}

TEST_F(CameraMoveControllerTest, AsDeliveredItRemovesItself) {
  const auto plain = Spawn("CameraMoveController: {}");
  RunFrames(2);
  EXPECT_FALSE(plain->GetComponent<CameraMoveController>());
  EXPECT_EQ(CameraMoveController::GetRealFov(50), 28);
  EXPECT_TRUE(CameraMoveController::IsDistancesign("@100m"));
}

}  // namespace
