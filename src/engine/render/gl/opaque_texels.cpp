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

// Kept for as long as the texture stays as it is. Those of textures that are gone go as another
// is remembered, and not at each look, which every panel over a change makes in every picture.
std::map<const void*, KnownSolid>& KnownSolids() {
  static std::map<const void*, KnownSolid> known;
  return known;
}

bool MayHaveSolidBox(const Texture& texture) {
  return texture.format() == PixelFormat::Rgba && !texture.mipmaps && !texture.isRenderTarget();
}

void Remember(const Texture& texture, std::optional<TexelBox> box) {
  std::map<const void*, KnownSolid>& known = KnownSolids();
  std::erase_if(known, [](const auto& entry) { return entry.second.texture.expired(); });
  known[texture.revision().identity()] = {texture.revision().watch(), texture.revision().number(),
                                          box};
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

// A corner of a quad or a fan: where it lies in the pass's pixels, and where in its texture.
struct Corner {
  Vec2 pixel;
  Vec2 uv;
};

// A part of an item laid along the pass's rows and columns, whose texture runs along them too:
// the box of its pixels, the texture's coordinates at the box's left and right, bottom and top
// edges, and the convex outline of the pixels that its triangles fill, anticlockwise.
struct LaidPart {
  Vec2 least;
  Vec2 most;
  std::array<float, 4> at{};
  std::vector<Vec2> outline;
};

// Twice the area of the triangle, positive where its corners run anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y); }

// The outline that a fan of triangles from its first corner fills, if it is convex: a quad's two
// triangles, or a part of a picture drawn only where it shows, which turns once round its middle.
std::optional<std::vector<Vec2>> ConvexOutline(std::span<const Corner> corners) {
  constexpr float kNear = 1e-3f;
  const auto near = [&](Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < kNear && std::abs(a.y - b.y) < kNear;
  };
  const bool round = corners.size() >= 4 && near(corners.back().pixel, corners[1].pixel);
  std::vector<Vec2> outline;
  for (size_t i = round ? 1 : 0; i + (round ? 1 : 0) < corners.size(); ++i) {
    if (outline.empty() || !near(outline.back(), corners[i].pixel)) {
      outline.push_back(corners[i].pixel);
    }
  }
  if (outline.size() >= 2 && near(outline.front(), outline.back())) outline.pop_back();
  if (outline.size() < 3) return std::nullopt;
  float area = 0;
  for (size_t i = 1; i + 1 < outline.size(); ++i) {
    area += Turn(outline[0], outline[i], outline[i + 1]);
  }
  if (area < 0) std::ranges::reverse(outline);
  if (std::abs(area) < 1) return std::nullopt;
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    if (Turn(outline[i], outline[(i + 1) % count], outline[(i + 2) % count]) < -kNear) {
      return std::nullopt;
    }
  }
  // Round its middle, each triangle must turn the same way, or the fan may fold over itself.
  if (round) {
    for (size_t i = 2; i < corners.size(); ++i) {
      const float turn = Turn(corners[0].pixel, corners[i - 1].pixel, corners[i].pixel);
      if ((area < 0 ? -turn : turn) < -kNear) return std::nullopt;
    }
  }
  return outline;
}

std::optional<LaidPart> LaidAlong(std::span<const Corner> corners) {
  constexpr float kNear = 1e-3f;
  LaidPart part{.least = corners[0].pixel, .most = corners[0].pixel};
  const Corner* lowest[2] = {&corners[0], &corners[0]};
  const Corner* highest[2] = {&corners[0], &corners[0]};
  for (const Corner& corner : corners) {
    for (size_t axis = 0; axis < 2; ++axis) {
      if (corner.pixel[axis] < lowest[axis]->pixel[axis]) lowest[axis] = &corner;
      if (corner.pixel[axis] > highest[axis]->pixel[axis]) highest[axis] = &corner;
    }
  }
  for (size_t axis = 0; axis < 2; ++axis) {
    part.least[axis] = lowest[axis]->pixel[axis];
    part.most[axis] = highest[axis]->pixel[axis];
    part.at[2 * axis] = lowest[axis]->uv[axis];
    part.at[2 * axis + 1] = highest[axis]->uv[axis];
  }
  const Vec2 size = part.most - part.least;
  if (size.x < 1 || size.y < 1 || part.at[0] == part.at[1] || part.at[2] == part.at[3]) {
    return std::nullopt;
  }
  // Every corner where the texture's run along the rows and along the columns puts it.
  for (const Corner& corner : corners) {
    const Vec2 along = (corner.pixel - part.least) / size;
    const Vec2 uv(part.at[0] + along.x * (part.at[1] - part.at[0]),
                  part.at[2] + along.y * (part.at[3] - part.at[2]));
    if (std::abs(uv.x - corner.uv.x) > kNear || std::abs(uv.y - corner.uv.y) > kNear) {
      return std::nullopt;
    }
  }
  std::optional<std::vector<Vec2>> outline = ConvexOutline(corners);
  if (!outline) return std::nullopt;
  part.outline = std::move(*outline);
  return part;
}

// Whether the rectangle lies inside the convex outline.
bool Inside(const Rect& area, std::span<const Vec2> outline) {
  constexpr float kNear = 1e-3f;
  for (const Vec2 corner :
       {area.min(), area.max(), Vec2(area.x, area.yMax()), Vec2(area.xMax(), area.y)}) {
    for (size_t i = 0; i < outline.size(); ++i) {
      if (Turn(outline[i], outline[(i + 1) % outline.size()], corner) < -kNear) return false;
    }
  }
  return true;
}

// The pixels of a laid part that show texels of the box.
std::optional<Rect> SolidPixels(const LaidPart& part, const TexelBox& box, Vec2 texels) {
  const auto& [least, most, at, outline] = part;
  // Where a texture's coordinate falls on the screen, along one way.
  const auto place = [](float uv, float from, float to, float low, float high) {
    return low + (uv - from) / (to - from) * (high - low);
  };
  const float x0 = place(box.left / texels.x, at[0], at[1], least.x, most.x);
  const float x1 = place(box.right / texels.x, at[0], at[1], least.x, most.x);
  const float y0 = place(box.bottom / texels.y, at[2], at[3], least.y, most.y);
  const float y1 = place(box.top / texels.y, at[2], at[3], least.y, most.y);
  // A pixel less on each side, against the driver's rounding.
  const Rect solid = Rect::MinMax(
      {std::max(std::min(x0, x1), least.x) + 1, std::max(std::min(y0, y1), least.y) + 1},
      {std::min(std::max(x0, x1), most.x) - 1, std::min(std::max(y0, y1), most.y) - 1});
  const Rect whole = Rect::MinMax({std::ceil(solid.x), std::ceil(solid.y)},
                                  {std::floor(solid.xMax()), std::floor(solid.yMax())});
  if (whole.width <= 0 || whole.height <= 0 || !Inside(whole, part.outline)) return std::nullopt;
  return whole;
}

}  // namespace

std::vector<Rect> OpaqueTexelAreas(const DrawList& list, const DrawList::Item& item,
                                   const Pass& pass) {
  if (!OpaqueWhereItsTextureIs(item)) return {};
  std::vector<Rect> areas;
  const std::vector<uint32_t>& indices = list.indices();
  const size_t end = item.firstIndex + item.indexCount;
  std::optional<std::optional<TexelBox>> box;
  std::vector<Corner> corners;
  for (size_t first = item.firstIndex; first + 3 <= end;) {
    // The triangles that fan out from this one's first corner, each from the last one's edge.
    size_t next = first + 3;
    while (next + 3 <= end && indices[next] == indices[first] &&
           indices[next + 1] == indices[next - 1]) {
      next += 3;
    }
    corners.clear();
    bool plain = true;
    const auto add = [&](uint32_t index) {
      const BatchVertex& vertex = list.vertices()[index];
      const Vec4 clip = list.view().matrix() * (item.matrix * Vec4(vertex.position, 1));
      plain = plain && clip.w > 1e-4f && vertex.color >> 24 == 0xFF;
      const Vec2 onScreen(clip.x / clip.w, clip.y / clip.w);
      corners.push_back(
          {pass.viewport.min() + (onScreen * 0.5f + Vec2(0.5f)) * pass.viewport.size(), vertex.uv});
    };
    add(indices[first]);
    add(indices[first + 1]);
    for (size_t i = first; i < next; i += 3) add(indices[i + 2]);
    first = next;
    const std::optional<LaidPart> part = plain ? LaidAlong(corners) : std::nullopt;
    if (!part) continue;
    // The texture is read only for a part that could hide what lies under it.
    if (!box) box = SolidBoxOf(item.style.texture);
    if (!*box) return areas;
    const Vec2 texels(static_cast<float>(item.style.texture->width()),
                      static_cast<float>(item.style.texture->height()));
    if (const std::optional<Rect> solid = SolidPixels(*part, **box, texels)) {
      areas.push_back(*solid);
    }
  }
  return areas;
}

}  // namespace engine::gl
