#include "engine/ui/world_graphics.h"

#include <array>
#include <map>

#include "engine/ui/brush.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// A sprite is drawn in squares of this many texels, leaving out those that show nothing.
constexpr int kTile = 16;
// Filtering reads this far into the squares beside.
constexpr int kFilterReach = 2;
// Where more than this share of a sprite shows, it is drawn whole.
constexpr float kMostShown = 0.8f;

// The parts of a picture, from 0 to 1 each way, outside which every texel and its neighbours are
// clear: drawing only these shows the same, and spares a software driver the clear pixels, which
// it pays for as much as any. The scope's shade and reticle are mostly clear.
// Left, bottom, right and top, from 0 to 1, each edge as the same number wherever two parts meet
// on it, so that no pixel along it is drawn twice or left out.
using Part = std::array<float, 4>;

struct ShownParts {
  std::weak_ptr<const void> texture;
  int revision = 0;
  std::vector<Part> parts;
};

std::vector<Part> PartsShown(Texture& texture) {
  const int width = texture.width();
  const int height = texture.height();
  if (texture.mipmaps || texture.isRenderTarget() || width < 2 * kTile || height < 2 * kTile) {
    return {{0, 0, 1, 1}};
  }
  const std::span<const uint8_t> pixels = texture.Pixels();
  if (pixels.size() < static_cast<size_t>(width) * height * 4) return {{0, 0, 1, 1}};
  const int columns = (width + kTile - 1) / kTile;
  const int rows = (height + kTile - 1) / kTile;
  std::vector<bool> shown(static_cast<size_t>(columns) * rows, false);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (pixels[(static_cast<size_t>(y) * width + x) * 4 + 3] == 0) continue;
      // Every square that a texel this near to reaches into.
      for (int row = (y - kFilterReach) / kTile; row <= (y + kFilterReach) / kTile; ++row) {
        for (int column = (x - kFilterReach) / kTile; column <= (x + kFilterReach) / kTile;
             ++column) {
          if (row >= 0 && row < rows && column >= 0 && column < columns) {
            shown[row * columns + column] = true;
          }
        }
      }
    }
  }
  std::vector<Part> parts;
  int count = 0;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns;) {
      if (!shown[row * columns + column]) {
        ++column;
        continue;
      }
      // A run of shown squares along the row is one part.
      const int first = column;
      while (column < columns && shown[row * columns + column]) ++column;
      count += column - first;
      const float left = static_cast<float>(first * kTile) / width;
      const float right = std::min(1.0f, static_cast<float>(column * kTile) / width);
      const float bottom = static_cast<float>(row * kTile) / height;
      const float top = std::min(1.0f, static_cast<float>((row + 1) * kTile) / height);
      parts.push_back({left, bottom, right, top});
    }
  }
  if (count > kMostShown * columns * rows) return {{0, 0, 1, 1}};
  return parts;
}

const std::vector<Part>& PartsShownOf(const Asset<Texture>& texture) {
  static std::map<const void*, ShownParts> known;
  std::erase_if(known, [](const auto& entry) { return entry.second.texture.expired(); });
  ShownParts& entry = known[texture->revision().identity()];
  if (entry.texture.expired() || entry.revision != texture->revision().number()) {
    // Reading the pixels may paint them afresh, which gives the texture a new revision.
    std::vector<Part> parts = PartsShown(*texture);
    entry = {texture->revision().watch(), texture->revision().number(), std::move(parts)};
  }
  return entry.parts;
}

}  // namespace

REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(WorldText);

void FlatRenderer::Describe(Type<FlatRenderer>& type) {
  type.Extends<Renderer>()
      .Field("pixelsPerUnit", &FlatRenderer::pixelsPerUnit)
      .Field("onTop", &FlatRenderer::onTop)
      .Field("alpha", &FlatRenderer::fade_);
}

Mat4 FlatRenderer::PixelsToWorld() const {
  return object()->localToWorld() * Mat4::Scale(Vec3::One() / std::max(pixelsPerUnit, 1e-3f));
}

Bounds FlatRenderer::bounds() const {
  const Rect flat = area();
  return Bounds(Vec3(flat.center(), 0), Vec3(flat.size(), 1)).Transformed(PixelsToWorld());
}

void FlatRenderer::Submit(DrawList& list) {
  if (color.a * fade_ <= 0) return;
  list.BeginGroup(sortingOrder, object()->position(), !onTop);
  Brush brush(list, PixelsToWorld(), color.WithAlpha(color.a * fade_),
              {.material = sharedMaterial()}, list.pixelScale());
  Paint(brush);
  list.EndGroup();
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Extends<FlatRenderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("sharpness", &SpriteRenderer::sharpness);
}

Rect SpriteRenderer::area() const {
  return sprite ? Rect(-sprite->size() * object()->pivot(), sprite->size()) : Rect();
}

void SpriteRenderer::Paint(Brush& brush) {
  if (!sprite) return;
  const Asset<Texture> texture = sprite->TextureAt(sharpness * brush.pixelsPerUnit());
  brush.Use(texture);
  const Rect whole = area();
  if (!texture) return brush.Quad(whole, {0, 0, 1, 1}, Color::White());
  for (const auto& [left, bottom, right, top] : PartsShownOf(texture)) {
    const Vec2 corners[] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    brush.Fan(whole, corners, Color::White());
  }
}

void WorldText::Describe(Type<WorldText>& type) {
  DescribeTextStyle(type.Extends<FlatRenderer>().Field("text", &WorldText::text_));
}

Rect WorldText::area() const {
  const Vec2 extent = block_.Measure(text_, *this, 0);
  return {-extent * FractionOf(align), extent};
}

}  // namespace engine
