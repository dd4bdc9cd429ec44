/*
 * Checks how many bytes a texture is reckoned to take, and that unloading drops the textures
 * nobody holds while keeping those in use.
 */
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace engine {
namespace {

TEST(TextureBytesTest, CountPixelsByFormatAndAThirdMoreWithMipmaps) {
  Texture colour(10, 20);
  Texture mask(10, 20, PixelFormat::Alpha);
  Texture mipmapped(16, 16);
  mipmapped.mipmaps = true;
  EXPECT_EQ(colour.MeasureBytes(), 800);
  EXPECT_EQ(mask.MeasureBytes(), 200);
  // 16 * 16 * 4 = 1024, and a third of that in whole numbers is 341. It is an estimate: the
  // smaller levels add up to 256 + 64 + 16 + 4 = 340.
  EXPECT_EQ(mipmapped.MeasureBytes(), 1024 + 341);
}

class UnloadTest : public EngineTest {};

TEST_F(UnloadTest, APictureIsMeasuredAtItsPaintedSizeAndGoesWhenNothingHoldsIt) {
  Asset<Texture> held = Resources::Load<Texture>("puff");
  // Nothing but the resource cache holds this one after the statement, so it lives until
  // UnloadUnused.
  std::weak_ptr<Texture> dropped = Resources::Load<Texture>("glow").shared();
  ASSERT_TRUE(held);
  EXPECT_EQ(held->name(), "puff");
  EXPECT_EQ(held->MeasureBytes(), int64_t{held->width()} * held->height() * 4);
  EXPECT_GT(held->width(), 1);

  EXPECT_FALSE(dropped.expired());
  EXPECT_GE(Resources::UnloadUnused(), 1);
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(Resources::Load<Texture>("puff"), held);
}

}  // namespace
}  // namespace engine
