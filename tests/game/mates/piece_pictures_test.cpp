#include <cctype>

#include "engine/assets/content.h"
#include "engine/render/display.h"
#include "engine/ui/sprite.h"
#include "support/engine_test.h"

namespace {

constexpr std::string_view kAtlas = "SpriteAtlas/MateIcon";

class MatePiecePicturesTest : public EngineTest {
 protected:
  ~MatePiecePicturesTest() override { Display::Close(); }

  // A mate's own portrait is named after her model ("mates/color/warden" gives Warden and
  // WardenGray); every other picture of the atlas is one of her pieces.
  static bool IsPiece(const std::string& name) {
    const std::optional<DataNode> data = Content::Yaml("sprites", Format("{0}/{1}", kAtlas, name));
    const std::string model = data ? data->Get<std::string>("portrait", "") : "";
    std::string mate = model.substr(model.rfind('/') + 1);
    if (!mate.empty()) mate[0] = static_cast<char>(std::toupper(mate[0]));
    return name != mate && name != mate + "Gray";
  }
};

// The cells of the mate screen show a piece's picture as it is, so a picture must hold its piece
// whole: drawn in its middle, and with nothing that reaches its edges.
TEST_F(MatePiecePicturesTest, EachPieceLiesWholeWithinItsPicture) {
  constexpr int kHalfCovered = 128;
  int pieces = 0;
  for (const std::string& name : Content::List(Format("sprites/{0}", kAtlas), "yaml")) {
    if (!IsPiece(name)) continue;
    ++pieces;
    const Asset<Texture> picture = Sprite::Load(Format("{0}/{1}", kAtlas, name))->TextureAt(1);
    const std::span<const uint8_t> pixels = picture->Pixels();
    const int width = picture->width();
    const int height = picture->height();
    const auto alphaAt = [&](int x, int y) { return pixels[4 * (y * width + x) + 3]; };
    int covered = 0;
    int onEdge = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (alphaAt(x, y) < kHalfCovered) continue;
        ++covered;
        if (x == 0 || y == 0 || x == width - 1 || y == height - 1) ++onEdge;
      }
    }
    EXPECT_GT(covered, width * height / 20) << name;
    EXPECT_EQ(onEdge, 0) << name;
  }
  EXPECT_GT(pieces, 20);
}

}  // namespace
