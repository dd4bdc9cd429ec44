#include "engine/render/gl/opaque_texels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine::gl {
namespace {

// Texels from `left` and `bottom` up to `right` and `top`, ends excluded.
struct TexelBox {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;
};

// Whether each texel is opaque, and so are its neighbours, which filtering reads along with it.
std::vector<bool> SolidTexels(std::span<const uint8_t> pixels, int width, int height) {
  const auto opaque = [&](int x, int y) {
    return pixels[(static_cast<size_t>(y) * width + x) * 4 + 3] == 255;
  };
  std::vector<bool> solid(static_cast<size_t>(width) * height, false);
  for (int y = 1; y + 1 < height; ++y) {
    for (int x = 1; x + 1 < width; ++x) {
      bool all = true;
      for (int dy = -1; dy <= 1 && all; ++dy) {
        for (int dx = -1; dx <= 1 && all; ++dx) all = opaque(x + dx, y + dy);
      }
      solid[static_cast<size_t>(y) * width + x] = all;
    }
  }
  return solid;
}

// The largest rectangle of solid texels, row by row over the heights of the solid columns that
// end in each row; none if no texel is solid.
std::optional<TexelBox> LargestSolid(const std::vector<bool>& solid, int width, int height) {
  std::vector<int> heights(width + 1, 0);
  std::optional<TexelBox> best;
  int64_t bestArea = 0;
  std::vector<int> rising;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      heights[x] = solid[static_cast<size_t>(y) * width + x] ? heights[x] + 1 : 0;
    }
    rising.clear();
    for (int x = 0; x <= width; ++x) {
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int tall = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if (static_cast<int64_t>(tall) * (x - left) > bestArea) {
          bestArea = static_cast<int64_t>(tall) * (x - left);
          best = TexelBox{left, y + 1 - tall, x, y + 1};
        }
      }
      rising.push_back(x);
    }
  }
  return best;
}

struct KnownSolid {
  std::weak_ptr<const void> texture;
  int revision = 0;
  std::optional<TexelBox> box;
};

// Kept for as long as the texture stays as it is.
std::optional<TexelBox> SolidBoxOf(const Asset<Texture>& texture) {
  static std::map<const void*, KnownSolid> known;
  std::erase_if(known, [](const auto& entry) { return entry.second.texture.expired(); });
  KnownSolid& entry = known[texture->revision().identity()];
  if (entry.texture.expired() || entry.revision != texture->revision().number()) {
    std::optional<TexelBox> box;
    if (texture->format() == PixelFormat::Rgba && !texture->mipmaps && !texture->isRenderTarget()) {
      // Reading the pixels may paint them afresh, which gives the texture a new revision.
      const std::span<const uint8_t> pixels = texture->Pixels();
      const int width = texture->width();
      const int height = texture->height();
      if (pixels.size() >= static_cast<size_t>(width) * height * 4) {
        box = LargestSolid(SolidTexels(pixels, width, height), width, height);
      }
    }
    entry = {texture->revision().watch(), texture->revision().number(), box};
  }
  return entry.box;
}

// Whether the item's colour comes out opaque wherever its texture is: a plain textured look,
// blended or not, of no translucent tint, through no clip.
bool OpaqueWhereItsTextureIs(const DrawList::Item& item) {
  if (item.mesh || !item.style.texture || item.style.clip || item.tint.a < 1) return false;
  const Material& material = *item.style.material;
  const Shader* shader = material.shader().get();
  if (!shader || material.GetTexture() || material.color().a < 1) return false;
  if (!material.keywords().empty() || material.GetVector("_MainTexOffset") != Vec4()) return false;
  return shader->programFile == "shaders/unlit.glsl" && shader->defines.empty() &&
         !shader->blendOnce && (shader->blend == Blend::Opaque || shader->blend == Blend::Alpha);
}

// A corner of a quad: where it lies in the pass's pixels, and where in its texture.
struct Corner {
  Vec2 pixel;
  Vec2 uv;
};

// The pixels of a quad laid along the rows and columns, whose texture runs along them too, that
// show texels of the box; none for a quad that is not so.
std::optional<Rect> SolidPixels(std::span<const Corner> corners, const TexelBox& box, Vec2 texels) {
  constexpr float kNear = 1e-3f;
  Vec2 least = corners[0].pixel;
  Vec2 most = corners[0].pixel;
  for (const Corner& corner : corners) {
    least = Min(least, corner.pixel);
    most = Max(most, corner.pixel);
  }
  if (most.x - least.x < 1 || most.y - least.y < 1) return std::nullopt;
  // The texture's coordinates at the left and right, bottom and top edges.
  std::optional<float> at[4];
  for (const Corner& corner : corners) {
    const bool left = std::abs(corner.pixel.x - least.x) < kNear;
    const bool right = std::abs(corner.pixel.x - most.x) < kNear;
    const bool bottom = std::abs(corner.pixel.y - least.y) < kNear;
    const bool top = std::abs(corner.pixel.y - most.y) < kNear;
    if (!(left || right) || !(bottom || top)) return std::nullopt;
    for (const auto [edge, value] :
         {std::pair(left ? 0 : 1, corner.uv.x), std::pair(bottom ? 2 : 3, corner.uv.y)}) {
      if (at[edge] && std::abs(*at[edge] - value) > kNear) return std::nullopt;
      at[edge] = value;
    }
  }
  if (!at[0] || !at[1] || !at[2] || !at[3] || *at[0] == *at[1] || *at[2] == *at[3]) {
    return std::nullopt;
  }
  // Where a texture's coordinate falls on the screen, along one way.
  const auto place = [](float uv, float from, float to, float low, float high) {
    return low + (uv - from) / (to - from) * (high - low);
  };
  const float x0 = place(box.left / texels.x, *at[0], *at[1], least.x, most.x);
  const float x1 = place(box.right / texels.x, *at[0], *at[1], least.x, most.x);
  const float y0 = place(box.bottom / texels.y, *at[2], *at[3], least.y, most.y);
  const float y1 = place(box.top / texels.y, *at[2], *at[3], least.y, most.y);
  // A pixel less on each side, against the driver's rounding.
  const Rect solid = Rect::MinMax(
      {std::max(std::min(x0, x1), least.x) + 1, std::max(std::min(y0, y1), least.y) + 1},
      {std::min(std::max(x0, x1), most.x) - 1, std::min(std::max(y0, y1), most.y) - 1});
  const Rect whole = Rect::MinMax({std::ceil(solid.x), std::ceil(solid.y)},
                                  {std::floor(solid.xMax()), std::floor(solid.yMax())});
  if (whole.width <= 0 || whole.height <= 0) return std::nullopt;
  return whole;
}

}  // namespace

std::vector<Rect> OpaqueTexelAreas(const DrawList& list, const DrawList::Item& item,
                                   const Pass& pass) {
  if (!OpaqueWhereItsTextureIs(item)) return {};
  std::vector<Rect> areas;
  constexpr size_t kQuad = 6;
  std::optional<std::optional<TexelBox>> box;
  for (size_t first = item.firstIndex; first + kQuad <= item.firstIndex + item.indexCount;
       first += kQuad) {
    std::array<Corner, kQuad> corners;
    bool plain = true;
    for (size_t i = 0; i < kQuad && plain; ++i) {
      const BatchVertex& vertex = list.vertices()[list.indices()[first + i]];
      const Vec4 clip = list.view().matrix() * (item.matrix * Vec4(vertex.position, 1));
      plain = clip.w > 1e-4f && vertex.color >> 24 == 0xFF;
      const Vec2 onScreen(clip.x / clip.w, clip.y / clip.w);
      corners[i] = {pass.viewport.min() + (onScreen * 0.5f + Vec2(0.5f)) * pass.viewport.size(),
                    vertex.uv};
    }
    if (!plain) continue;
    // The texture is read only for a quad that could hide what lies under it.
    if (!box) box = SolidBoxOf(item.style.texture);
    if (!*box) return areas;
    const Vec2 texels(static_cast<float>(item.style.texture->width()),
                      static_cast<float>(item.style.texture->height()));
    if (const std::optional<Rect> solid = SolidPixels(corners, **box, texels)) {
      areas.push_back(*solid);
    }
  }
  return areas;
}

}  // namespace engine::gl
