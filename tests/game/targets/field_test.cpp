/*
 * Checks what surrounds the targets: the entrance of a field, its shadows and flags, the flash of
 * a target that is hit, and the shadow camera. Tests that need a field load it through
 * LoadFieldWithClip. Others spawn a small object from text and read its material or camera
 * directly.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/battle/state/battle_stage.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/field/field_manager.h"
#include "game/targets/field/field_plugins.h"
#include "game/targets/shadows/shadow_projector.h"
#include "game/targets/shadows/target_renderers.h"
#include "target_test.h"

namespace {

// Report is a plain function and can carry no state, so it counts here. The fixture sets the count
// back for each test.
int reports = 0;
void Report(Shoot_Res_Status) { ++reports; }

class FieldTest : public TargetTest {
 protected:
  FieldTest() { reports = 0; }

  // The clip, the stage's field object and the level row all have to exist before Load is called.
  Owned<FieldManager> LoadFieldWithClip() {
    WriteContent("clips/Prefabs/Environment/swoop.yaml", "length: 2");
    BattleStage::Current().goField = Spawn("{tag: amsound, Animation: {}, StadiumPlugin: {}}");
    level.attendAnims = {"swoop"};
    TestTables().Level.Put(level);
    Owned<FieldManager> field = MakeOwned<FieldManager>();
    field->Load(row, shape, GameType::TargetPractice);
    return field;
  }

  pellam::FieldDataDefine row{.ID = 1};
  pellam::FieldShapeDataDefine shape;
};

TEST_F(FieldTest, AnEntranceClipReportsOnceWhetherOrNotItIsSkipped) {
  for (const bool skipped : {false, true}) {
    reports = 0;
    const Owned<FieldManager> field = LoadFieldWithClip();
    field->PlayAttend(Report, {});
    RunSeconds(1);
    EXPECT_FALSE(field->AttendAnimOk);
    // The clip lasts 2 s and is skipped halfway. Its regular end falls into the 2 s that follow
    // and must not report a second time.
    if (skipped) field->JumpAttend(Report);
    RunSeconds(2);
    EXPECT_TRUE(field->AttendAnimOk);
    EXPECT_EQ(reports, 1);
  }
}

TEST_F(FieldTest, AShowWithoutItsRowsEndsAtOnce) {
  const auto shooter = Spawn("active: false")->AddComponent<Shooter>();
  // This manager was never loaded, so there is nothing to play. The report has to come within the
  // call, as no frame runs before the check.
  MakeOwned<FieldManager>()->PlayAttend(Report, shooter);
  EXPECT_EQ(reports, 1);
}

TEST_F(FieldTest, AFieldWithoutLightOfItsOwnStillShadowsItsTargets) {
  const Owned<FieldManager> field = LoadFieldWithClip();
  const auto model =
      Spawn("{MeshRenderer: {material: target}, TargetRendererChange: {Renderers: [.]}}");
  const auto renderers = model->GetComponent<TargetRendererChange>();
  const Asset<Material> material = model->GetComponent<Renderer>()->sharedMaterial();

  renderers->ApplyShadow(Shadow_Feature::Disable_Shadow, *field->mField, 0);
  EXPECT_EQ(material->shaderName(), TargetRendererChange::NO_SHADOW);
  renderers->ApplyShadow(Shadow_Feature::Soft_Shadow, *field->mField, 3);
  EXPECT_EQ(material->shaderName(), TargetRendererChange::PLANAR_SHADOW);
  // The field brings no light, so a default direction must point downwards. The last argument, 3,
  // arrives in the w component.
  EXPECT_LT(material->GetVector("_LightDir").y, 0);
  EXPECT_EQ(material->GetVector("_LightDir").w, 3);
  EXPECT_GT(material->GetColor("_ShadowColor").a, 0);
}

TEST_F(FieldTest, FlagsPullWithTheWind) {
  // The strength is held between 0.1 and 2 and mapped in a straight line onto 1.5 to 10, and the
  // sign is kept. 1.05 is the middle of the one range and 5.75 that of the other. No wind counts
  // as positive.
  for (const auto& [wind, pull] :
       {std::pair{0.0f, 1.5f}, {1.05f, 5.75f}, {5.0f, 10.0f}, {-0.1f, -1.5f}, {-2.0f, -10.0f}}) {
    EXPECT_NEAR(StadiumPlugin::Linear(wind), pull, 1e-4f) << wind;
  }
}

TEST_F(FieldTest, AFlashDimsItsOwnTargetAloneAndThenRests) {
  const auto model =
      Spawn("{MeshRenderer: {material: target}, TargetRendererGather: {flashRenders: [.]}}");
  const auto brightnessAfter = [&](int frames) {
    while (frames-- > 0) model->GetComponent<TargetRendererGather>()->AdvanceFlash(1 / 60.0f);
    return model->GetComponent<Renderer>()->sharedMaterial()->GetFloat("_MainTexInt");
  };
  EXPECT_LT(brightnessAfter(12), 0.7f);
  // The named material is shared, so the flash must work on a copy, or every target that uses it
  // would dim.
  EXPECT_EQ(Material::Named("target")->GetFloat("_MainTexInt"), 1);
  const float rested = brightnessAfter(120);
  EXPECT_NEAR(rested, 1, 0.1f);
  // Exact equality is meant: once at rest, the brightness must not drift any more.
  EXPECT_EQ(brightnessAfter(600), rested);
}

TEST_F(FieldTest, TheLightCameraSpansItsBoxAsSeenFromTheOrigin) {
  const auto camera = Spawn("Camera: {}")->GetComponent<Camera>();
  Assets::Script::Utils::ShadowUtils::SetLightCamera({{10, 0, 0}, {2, 2, 2}}, *camera);
  // Seen from the origin the box reaches 10 + 1 = 11 sideways and 1 upwards, so the aspect is 11.
  // The camera sits on the near face, at z -1, and its far plane is the box's depth of 2.
  EXPECT_FLOAT_EQ(camera->aspect(), 11);
  EXPECT_FLOAT_EQ(camera->farPlane, 2);
  EXPECT_EQ(camera->object()->position(), Vec3(10, 0, -1));
}

}  // namespace
