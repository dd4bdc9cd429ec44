/*
 * Loads the RenderTest scene and works the bench through the toggles of its panel, checking that
 * the ground's texture slots and the parts of the field follow them. The last test renders the
 * probe's cube map and reads a pixel back. Some rows are reached by index, so these tests rest on
 * the order in which the panel holds them.
 */
#include "game/devtools/render_tests.h"

#include "engine/assets/content.h"
#include "engine/assets/resources.h"
#include "engine/core/scenes.h"
#include "engine/render/display.h"
#include "engine/render/material.h"
#include "support/engine_test.h"

namespace {

using devtools::RenderToCubeMap;
using devtools::StatuimProfilerTest;

class RenderTestsTest : public EngineTest {
 protected:
  // The setup is here and not in a constructor because a fatal assertion needs a function that
  // returns void. The frame after the load has to run before the tests look at the panel's rows.
  void SetUp() override {
    Content::AddOverlay("tests/content");
    ASSERT_TRUE(Scenes::LoadNow("RenderTest"));
    RunFrames();
    bench = Scenes::Find("Bench")->GetComponent<StatuimProfilerTest>();
  }
  // Looks a row up by its label, which suits only labels that are unique. Rows that share one are
  // reached by index instead.
  Ref<Toggle> ToggleOf(std::string_view label) const {
    return Scenes::Find("Panel/Column")->Find(label)->GetComponent<Toggle>();
  }
  Asset<Texture> Slot(std::string_view slot) const {
    return bench->groundRender->material()->GetTexture(slot);
  }

  Ref<StatuimProfilerTest> bench;
};

TEST_F(RenderTestsTest, ATextureToggleClearsItsSlotAndRestoresIt) {
  const std::vector<Ref<SceneObject>>& rows = Scenes::Find("Panel/Column")->childList();
  ASSERT_EQ(rows.size(), 1u + 6 + 1 + 4) << "the template, the slots, the divider and the parts";
  EXPECT_FALSE(rows[0]->activeSelf()) << "the template is hidden";
  EXPECT_EQ(rows[7]->name(), StatuimProfilerTest::kDivider);
  EXPECT_TRUE(ToggleOf("_MaskTex")->isOn()) << "the toggles start as the template does";

  // Held before the slot is cleared, so that the restored texture can be compared with the very
  // same one.
  const Asset<Texture> mask = Slot("_MaskTex");
  ASSERT_TRUE(mask);
  ToggleOf("_MaskTex")->SetOn(false);
  EXPECT_FALSE(Slot("_MaskTex"));
  EXPECT_TRUE(Slot("_MainTex")) << "only its own slot";
  ToggleOf("_MaskTex")->SetOn(true);
  EXPECT_EQ(Slot("_MaskTex"), mask);

  // A deleted main texture comes back only through its toggle.
  bench->onDeleteBtnClick();
  EXPECT_FALSE(Slot("_MainTex"));
  // Off and then on, so that the toggle really changes, whichever way the delete left it.
  ToggleOf("_MainTex")->SetOn(false);
  ToggleOf("_MainTex")->SetOn(true);
  EXPECT_TRUE(Slot("_MainTex"));
}

TEST_F(RenderTestsTest, APartsToggleHidesTheFirstPartOfItsName) {
  const std::vector<Ref<SceneObject>>& parts = Scenes::Find("Field")->childList();
  // The parts begin at row 1 + 6 + 1 = 8, so rows 8 and 10 belong to parts 0 and 2, the two crates
  // with the same name.
  const std::vector<Ref<Toggle>> crates = {
      Scenes::Find("Panel/Column")->childList()[8]->GetComponent<Toggle>(),
      Scenes::Find("Panel/Column")->childList()[10]->GetComponent<Toggle>()};
  crates[1]->SetOn(false);
  EXPECT_FALSE(parts[0]->activeSelf()) << "either crate's toggle acts on the first crate";
  EXPECT_TRUE(parts[2]->activeSelf());
  crates[1]->SetOn(true);
  EXPECT_TRUE(parts[0]->activeSelf());
  ToggleOf("Spire")->SetOn(false);
  EXPECT_FALSE(parts[3]->activeSelf());
}

TEST_F(RenderTestsTest, TheProbeSeesTheGroundBelowFromACameraThatGoesAtOnce) {
  const Ref<RenderToCubeMap> probe = Scenes::Find("Probe")->GetComponent<RenderToCubeMap>();
  const Asset<CubeMap> cube = probe->newOne;
  ASSERT_TRUE(cube);
  EXPECT_EQ(Resources::Load<Texture>("bench_down"), cube->face(CubeMap::Face::NegativeY))
      << "the bench shows the very faces";
  // The cube map is taken away first, while the display is still closed, so that a picture drawn
  // without one would show.
  probe->newOne = nullptr;
  probe->renderToCubemap();
  EXPECT_FALSE(Display::isOpen()) << "nothing is drawn without a cube map";

  probe->newOne = cube;
  probe->renderToCubemap();
  // No frame has run since the render, so the camera must be gone by the time the call returns.
  EXPECT_FALSE(Scenes::Find(RenderToCubeMap::kCameraName));
  Texture& below = *cube->face(CubeMap::Face::NegativeY);
  // The byte offset of the middle pixel, at four bytes a pixel. A face of 64 by 64 would give 4 *
  // (32 * 64 + 32) = 8320.
  const int middle = 4 * (below.height() / 2 * below.width() + below.width() / 2);
  const std::span<const uint8_t> pixel = below.Pixels().subspan(middle, 4);
  EXPECT_GT(pixel[1], pixel[0]) << "the green ground";
  EXPECT_GT(pixel[1], pixel[2]);
  Display::Close();
}

}  // namespace
