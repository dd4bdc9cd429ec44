/*
 * Checks the repairs that are looked up by the name of a field, an effect or a target, and the
 * loader that places targets from bundles. The lookups are tested on their own, then repairs are
 * run on small hierarchies built here, and last the loader reads bundles that the test writes to
 * the data folder. The target repairs keep a static pool, GoPool, which outlives any one object
 * and must be empty after a load.
 */
#include "game/devtools/read_assetbundles.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/system/files.h"
#include "game/devtools/missing_assets.h"
#include "support/engine_test.h"

namespace {

using namespace Orv::Missing;

class AssetRepairTest : public EngineTest {};

TEST_F(AssetRepairTest, RepairsAreFoundByNameInAnyLetterCase) {
  // Joins the path and the shader name with a space, so that one string compares both.
  const auto paths = [](std::string_view field) {
    std::vector<std::string> found;
    for (const MissingFieldSuit& entry : Field_Missing::getMissing(field)) {
      found.push_back(entry.GoInHierarchy + " " + entry.ShaderName);
    }
    return found;
  };
  EXPECT_EQ(paths("London"), paths("london"));
  EXPECT_EQ(paths("london"),
            std::vector<std::string>{"London/London/Object043 ETC+Alpha/Unlit/Transparent"});
  EXPECT_TRUE(paths("castle").empty());
  EXPECT_TRUE(paths("cliff").empty());
  // The objects need not carry the field's name: the entries for "forest" lie under huntingzone.
  EXPECT_EQ(paths("forest"),
            (std::vector<std::string>{
                "huntingzone/Dummy_huntingzone/Cylinder023 ETC+Alpha/Unlit/Transparent",
                "huntingzone/Dummy_huntingzone/Object1004 ETC+Alpha/Unlit/Transparent"}));

  // The cast gives null for a handler of another kind, so this checks which one was chosen and not
  // merely that there is one.
  EXPECT_TRUE(dynamic_cast<Multiply*>(
      Env_Missing_Rebuild::getHandler("ENVIRONMENT_EFFECT_RAINDROP").get()));
  EXPECT_TRUE(dynamic_cast<ParticleSoft*>(
      Env_Missing_Rebuild::getHandler("environment_effect_rainstorm").get()));
  // An empty name gives no handler at all, so a caller has to test the result before using it.
  EXPECT_FALSE(Env_Missing_Rebuild::getHandler(""));

  // The answer depends on the name and its group together. A pair without a replacement gives the
  // name back unchanged, as the last case shows.
  EXPECT_EQ(Target_Missing::getHandler("PlateSmall_Red", "CmsPlate"), "PlateBig_Blue");
  EXPECT_EQ(Target_Missing::getHandler("30", "CmsDistancesign"), "Distance");
  EXPECT_EQ(Target_Missing::getHandler("TargetRiseUp", "CmsDefault"), "TargetRiseUp");
}

TEST_F(AssetRepairTest, AnUnknownShaderLeavesTheFieldObjectsMaterialAsItWas) {
  const Ref<SceneObject> archery = Spawn(R"(
children:
  Archery:
    children:
      Archery_alpha: {MeshRenderer: {mesh: quad, material: {shader: lit}}}
)");
  // With the root renamed, the path begins with the field's name twice, in the same shape as the
  // London/London entry above.
  archery->SetName("Archery");
  const auto renderer = archery->FindDescendant("Archery_alpha")->GetComponent<MeshRenderer>();
  // This game's shaders have other names, so the material stays as it is.
  Field_Missing::MakeUp("ARCHERY");
  EXPECT_EQ(renderer->sharedMaterial()->shaderName(), "lit");
}

TEST_F(AssetRepairTest, TheTwoMovingTargetsGetTheirPartsPutRight) {
  const Ref<SceneObject> wave = Spawn(R"(
children:
  move target_B04:
    children:
      target_B_moving04:
        children:
          target_C_moving: {}
)");
  Target_Missing::setTransform("CmsDefault@StageMoveTargeWaveLeftRight", wave);
  const Ref<SceneObject> moving = wave->Find("move target_B04/target_B_moving04");
  // The child was spawned as target_C_moving, so finding it by this name shows that it was
  // renamed, while its parent got a new scale, position and rotation.
  EXPECT_TRUE(moving->Find("target_B_moving"));
  EXPECT_EQ(moving->localScale(), Vec3(1, -1, 1));
  EXPECT_EQ(moving->localPosition(), Vec3(-9, 2.5f, 9.65f));
  EXPECT_EQ(moving->localRotation(), Quat::Euler(-90, 90, 0));
}

TEST_F(AssetRepairTest, TheLoaderPlacesWhatItsBundlesHoldAndGoesOnPastOneThatLacksItsAsset) {
  // The file name holds the group and the target in lower case, joined by @, while the template
  // inside keeps its capitals.
  ASSERT_TRUE(Files::Write(dataFolder() / "target/cmsdefault@targetriseup.ab",
                           "bundle: 1\ntemplates:\n  TargetRiseUp: {children: {Board: {}}}\n"));
  // This bundle is readable but holds a template of another name, so it must be passed over
  // without stopping the load.
  ASSERT_TRUE(Files::Write(dataFolder() / "target/cmsbottle@bottle01.ab",
                           "bundle: 1\ntemplates:\n  SomethingElse: {}\n"));
  // An entry from before the load, to show that the pool does not carry it along.
  Target_Missing::GoPool["left over"] = SceneObject::Create("Left");
  const auto loader = SceneObject::Create("Loader")->AddComponent<Orv::Test::ReadAssetbundles>();
  RunFrames();
  ASSERT_EQ(loader->placed.size(), 1u);
  EXPECT_TRUE(loader->placed[0]->Find("Board"));
  EXPECT_TRUE(Target_Missing::GoPool.empty());

  // Without any bundle, nothing is placed and nothing is said.
  ASSERT_TRUE(Files::Remove(dataFolder() / "target"));
  // Called by hand, as the loader has already done its work in the frame above. The count stays at
  // 1 because the earlier target is kept and no new one is added.
  loader->makeUpTarget();
  EXPECT_EQ(loader->placed.size(), 1u);
}

}  // namespace
