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

// Which texels of row `y` are opaque together with those beside them, one byte each.
void OpaqueAcross(std::span<const uint8_t> pixels, int width, int y, std::span<uint8_t> row) {
  const uint8_t* alpha = &pixels[static_cast<size_t>(y) * width * 4 + 3];
  row.front() = row.back() = 0;
  for (int x = 1; x + 1 < width; ++x) {
    row[x] = (alpha[4 * (x - 1)] & alpha[4 * x] & alpha[4 * (x + 1)]) == 0xFF;
  }
}

// The largest rectangle of texels that are opaque together with all their neighbours, which
// filtering reads along with them, row by row over the heights of the solid columns that end in
// each row; none if no texel is solid.
std::optional<TexelBox> LargestSolid(std::span<const uint8_t> pixels, int width, int height) {
  if (width < 3 || height < 3) return std::nullopt;
  // The rows below, at and above the one whose solid texels are counted.
  std::array<std::vector<uint8_t>, 3> across;
  for (std::vector<uint8_t>& row : across) row.assign(width, 0);
  OpaqueAcross(pixels, width, 0, across[1]);
  OpaqueAcross(pixels, width, 1, across[2]);
  std::vector<int> heights(width + 1, 0);
  std::optional<TexelBox> best;
  int64_t bestArea = 0;
  std::vector<int> rising;
  for (int y = 1; y + 1 < height; ++y) {
    std::ranges::rotate(across, across.begin() + 1);
    OpaqueAcross(pixels, width, y + 1, across[2]);
    for (int x = 0; x < width; ++x) {
      heights[x] = across[0][x] & across[1][x] & across[2][x] ? heights[x] + 1 : 0;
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
std::map<const void*, KnownSolid>& KnownSolids() {
  static std::map<const void*, KnownSolid> known;
  std::erase_if(known, [](const auto& entry) { return entry.second.texture.expired(); });
  return known;
}

bool MayHaveSolidBox(const Texture& texture) {
  return texture.format() == PixelFormat::Rgba && !texture.mipmaps && !texture.isRenderTarget();
}

void Remember(const Texture& texture, std::optional<TexelBox> box) {
  KnownSolids()[texture.revision().identity()] = {texture.revision().watch(),
                                                  texture.revision().number(), box};
}

const KnownSolid* KnownSolidOf(const Texture& texture) {
  std::map<const void*, KnownSolid>& known = KnownSolids();
  const auto found = known.find(texture.revision().identity());
  if (found == known.end() || found->second.texture.expired() ||
      found->second.revision != texture.revision().number()) {
    return nullptr;
  }
  return &found->second;
}

// A painted picture's box is found before its pixels go, since painting it again only to find its
// box would cost many times more; but not a large one's, such as a landscape that is copied into
// the window, whose box the interface does not ask for and would take a frame's time to find.
void RememberBeforeLettingGo(const Texture& texture, std::span<const uint8_t> pixels) {
  constexpr int64_t kMostTexelsRead = 1 << 18;
  if (int64_t{texture.width()} * texture.height() > kMostTexelsRead) return;
  if (!MayHaveSolidBox(texture) || KnownSolidOf(texture)) return;
  Remember(texture, LargestSolid(pixels, texture.width(), texture.height()));
}

[[maybe_unused]] const bool kRemembersBoxes =
    Texture::ReadBeforeLettingGo(&RememberBeforeLettingGo);

std::optional<TexelBox> SolidBoxOf(const Asset<Texture>& texture) {
  if (const KnownSolid* known = KnownSolidOf(*texture)) return known->box;
  std::optional<TexelBox> box;
  if (MayHaveSolidBox(*texture)) {
    // Reading the pixels may paint them afresh, which gives the texture a new revision.
    const std::span<const uint8_t> pixels = texture->Pixels();
    if (pixels.size() >= static_cast<size_t>(texture->width()) * texture->height() * 4) {
      box = LargestSolid(pixels, texture->width(), texture->height());
    }
  }
  Remember(*texture, box);
  return box;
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
