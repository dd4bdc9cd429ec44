#include "engine/render/gl/painter.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <future>
#include <map>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/gl/screen_reach.h"

namespace engine::gl {
namespace {

enum TextureUnit { kUploadUnit, kStillShadowUnit, kMovingShadowUnit, kFirstMaterialUnit };

// A software driver fills pixels on other threads, but only once it is told to start.
constexpr int kTrianglesPerFlush = 6000;
// A screen of flat panels alone has few triangles and many pixels each, so its threads start on
// the first panels while the later ones are still set up. Over the world, where the interface is
// drawn in many small cuts, that would only hold the threads up.
constexpr int kFlatTrianglesPerFlush = 256;
// How far an eye may go from where a mesh's triangles that face it were picked, in metres, and
// how far it may have gone since the picture before for them to be picked.
constexpr float kFacingReach = 0.5f;
constexpr float kStillEye = kFacingReach / 4;
// How far an eye may go from where it stood and still count as standing there, in metres.
constexpr float kStandingEye = 0.05f;
// How far an eye may have gone since the last frame ended for it to have stood through that frame.
constexpr float kStoodEye = 1e-3f;
// How far a view turns from where it looked as its cover was laid before it lays it again, as the
// cosine of the angle: a lens's width.
constexpr float kTurnedFar = 0.5f;
// What lies nearer than this to a standing eye covers nothing, in metres.
constexpr float kNearestCover = 2;

// A cover is laid beside the pictures, whose threads it must not hold up: the thread that lays it
// gets a core only where they leave one idle, nearly, yet is never starved while it holds what they
// may wait for, such as the process's memory map.
void GiveWayToPictures() {
#ifdef __linux__
  constexpr int kLeastPriority = 19;
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLeastPriority);
#endif
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void Set(GLint location, Vec3 v) { glUniform3f(location, v.x, v.y, v.z); }
void Set(GLint location, Vec4 v) { glUniform4f(location, v.x, v.y, v.z, v.w); }
void Set(GLint location, const Mat4& matrix) { glUniformMatrix4fv(location, 1, false, matrix.m); }

void BindTexture(GLint location, int unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glActiveTexture(GL_TEXTURE0 + kUploadUnit);
  glUniform1i(location, unit);
}

// Calls glViewport or glScissor, with each edge on its nearest pixel.
void SetArea(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& area) {
  const int x = math::RoundToInt(area.x);
  const int y = math::RoundToInt(area.y);
  set(x, y, math::Max(math::RoundToInt(area.xMax()) - x, 0),
      math::Max(math::RoundToInt(area.yMax()) - y, 0));
}

void SetShadows(GLint matrix, GLint map, int unit, const ShadowLayer& layer) {
  if (map < 0 || !layer.view) return;
  Set(matrix, Mat4::TRS(Vec3(0.5f), Quat(), Vec3(0.5f)) * layer.view->matrix());
  BindTexture(map, unit, layer.texture);
}

void Inform(const Program& program, const View& view, const Pass& pass) {
  const Lighting& light = pass.lighting;
  Set(program[Uniform::ViewProjection], view.matrix());
  Set(program[Uniform::Eye], view.position());
  glUniform1f(program[Uniform::Time], Time::now());
  Set(program[Uniform::SunDirection], light.sunDirection);
  Set(program[Uniform::SunColor], light.sunColor);
  Set(program[Uniform::SkyLight], light.skyLight);
  Set(program[Uniform::GroundLight], light.groundLight);
  Set(program[Uniform::FogColor], light.fogColor);
  const float fogDepth = math::Max(light.fogEnd - light.fogStart, math::kEpsilon);
  Set(program[Uniform::Fog], Vec3(light.fogStart, 1 / fogDepth, light.fogStrength));
  SetShadows(program[Uniform::StillShadowMatrix], program[Uniform::StillShadowMap],
             kStillShadowUnit, pass.stillShadows);
  SetShadows(program[Uniform::MovingShadowMatrix], program[Uniform::MovingShadowMap],
             kMovingShadowUnit, pass.movingShadows);
}

// 1 for a matrix that keeps the turn of a triangle's corners, -1 for one that mirrors it.
float Handedness(const Mat4& matrix) {
  return math::Sign(
      Dot(Cross(matrix.column(0).xyz(), matrix.column(1).xyz()), matrix.column(2).xyz()));
}

void Place(const Program& program, const Mat4& matrix) {
  const Vec3 x = matrix.column(0).xyz();
  const Vec3 y = matrix.column(1).xyz();
  const Vec3 z = matrix.column(2).xyz();
  const float handedness = Handedness(matrix);
  const Vec3 normalAxes[] = {Cross(y, z) * handedness, Cross(z, x) * handedness,
                             Cross(x, y) * handedness};
  Set(program[Uniform::Model], matrix);
  glUniformMatrix3fv(program[Uniform::NormalMatrix], 1, false, &normalAxes[0].x);
  glFrontFace(handedness > 0 ? GL_CW : GL_CCW);
}

// Shaders put out premultiplied colours.
void SetBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Opaque);
  switch (blend) {
    case Blend::Opaque:
      break;
    case Blend::Alpha:
      return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Additive:
      return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    case Blend::Multiply:
      return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  }
}

// The alpha of a picture that is to be smoothed says how much each pixel may change. Panels and
// type take it away where they cover; glows and shades leave it.
void MaskSmoothing(Blend blend) {
  if (blend == Blend::Opaque) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ZERO, GL_ZERO, GL_ZERO);
  } else if (blend == Blend::Alpha) {
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
  }
}

// Where the points lie on the layer's map, from 0 to 1 each way; none if that cannot be told.
std::optional<Rect> PlaceOnMap(const ShadowLayer& layer, std::span<const Vec3> points) {
  Vec2 least(INFINITY);
  Vec2 most(-INFINITY);
  for (const Vec3 point : points) {
    const Vec2 at = (layer.view->matrix() * Vec4(point, 1)).xy() * 0.5f + Vec2(0.5f);
    least = Min(least, at);
    most = Max(most, at);
  }
  if (!std::isfinite(least.x + least.y + most.x + most.y)) return std::nullopt;
  // The map is filtered, and the texels of a caster's edge reach a little beyond it.
  constexpr float kFiltered = 4.0f / 1024;
  return Rect::MinMax(least, most).Expanded(kFiltered);
}

// Whether the layer's shadows may fall on the points, where they lie in its view: anywhere, or
// where it knows where its casters lie, if the points lie over them.
bool Reaches(const ShadowLayer& layer, std::span<const Vec3> points) {
  if (!layer.reach) return true;
  const std::optional<Rect> place = PlaceOnMap(layer, points);
  return !place || layer.reach->Meets(*place);
}

bool Reaches(const ShadowLayer& layer, const Bounds& box) {
  if (!layer.view || !layer.view->Sees(box)) return false;
  const Vec3 low = box.min();
  const Vec3 high = box.max();
  std::array<Vec3, 8> corners;
  for (int corner = 0; corner < 8; ++corner) {
    corners[corner] = {corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                       corner & 4 ? high.z : low.z};
  }
  return Reaches(layer, corners);
}

// Copies a triangle of the mesh, with whatever its corners carry but bones.
void CopyTriangle(const Mesh& from, size_t first, Mesh& to) {
  for (size_t i = first; i < first + 3; ++i) {
    const uint32_t corner = from.indices[i];
    to.indices.push_back(static_cast<uint32_t>(to.positions.size()));
    to.positions.push_back(from.positions[corner]);
    if (!from.normals.empty()) to.normals.push_back(from.normals[corner]);
    if (!from.colors.empty()) to.colors.push_back(from.colors[corner]);
    if (!from.uvs.empty()) to.uvs.push_back(from.uvs[corner]);
  }
}

// Whether a cover may leave out the item's triangles that it hides.
bool Hideable(const DrawList::Item& item, const Shader& shader) {
  return item.depthTested && shader.depthTest == DepthTest::Visible && !shader.blendOnce &&
         shader.cull != Cull::Front;
}

// The triangles of a mesh placed by `matrix` that face the eye, or nearly, and that the cover, if
// there is one, does not hide: their indices in the mesh's order, and for each triangle, how many
// of those before it were picked. A triangle that faces away from the eye by more than the reach
// faces away from anywhere within it.
void PickFacing(std::span<const Vec3> positions, std::span<const uint32_t> indices,
                const Mat4& matrix, Vec3 eye, bool backs, const EyeCover* cover,
                std::vector<uint32_t>& facing, std::vector<uint32_t>& before) {
  const float handedness = Handedness(matrix);
  before.assign(1, 0);
  before.reserve(indices.size() / 3 + 1);
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = matrix.MultiplyPoint(positions[indices[i]]);
    const Vec3 b = matrix.MultiplyPoint(positions[indices[i + 1]]);
    const Vec3 c = matrix.MultiplyPoint(positions[indices[i + 2]]);
    const Vec3 normal = Cross(b - a, c - a);
    const bool faces =
        !backs || Dot(normal, eye - a) * handedness >= -kFacingReach * normal.length();
    if (faces && !(cover && cover->Hides(a, b, c))) {
      facing.insert(facing.end(), indices.begin() + i, indices.begin() + i + 3);
    }
    before.push_back(static_cast<uint32_t>(facing.size() / 3));
  }
}

double NowMilliseconds() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Which pass an item of a camera's list belongs to.
RenderPass PassOf(const DrawList::Item& item, const Shader& shader) {
  if (!item.opaque) return RenderPass::Transparent;
  const auto cutout = [](const std::vector<std::string>& names) {
    return std::ranges::find(names, "CUTOUT") != names.end();
  };
  return cutout(shader.defines) || cutout(item.style.material->keywords()) ? RenderPass::AlphaTested
                                                                           : RenderPass::Opaque;
}

// Shown as it is: opaque, in the colours of its texture, and neither lit nor tinted.
bool ShowsTextureAsItIs(const DrawList::Item& item) {
  const Material& material = *item.style.material;
  const Shader* shader = material.shader().get();
  return !item.mesh && !item.depthTested && item.style.texture &&
         !item.style.texture->isRenderTarget() && item.tint == Color::White() && shader &&
         shader->programFile == "shaders/unlit.glsl" && shader->defines.empty() &&
         shader->blend == Blend::Opaque && !shader->blendOnce && material.keywords().empty() &&
         material.color() == Color::White() && material.GetVector("_MainTexOffset") == Vec4();
}

// Whether the item may draw its texture from a page of small pictures: loose triangles of the
// overlay whose texture coordinates stay inside it.
bool SharesPictures(const DrawList& list, const DrawList::Item& item) {
  constexpr float kInside = 1e-4f;
  if (list.camera() || item.mesh || !item.style.texture) return false;
  for (uint32_t i = item.firstIndex; i < item.firstIndex + item.indexCount; ++i) {
    const Vec2 uv = list.vertices()[list.indices()[i]].uv;
    if (uv.x < -kInside || uv.y < -kInside || uv.x > 1 + kInside || uv.y > 1 + kInside) {
      return false;
    }
  }
  return true;
}

// Left, bottom, right and top, in whole pixels of the surface.
using PixelBox = std::array<int, 4>;

PixelBox PixelsOf(const Rect& area) {
  return {math::RoundToInt(area.x), math::RoundToInt(area.y), math::RoundToInt(area.xMax()),
          math::RoundToInt(area.yMax())};
}

bool Meet(const PixelBox& a, const PixelBox& b) {
  return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

// The whole pixels that lie wholly inside the area.
PixelBox PixelsInside(const Rect& area) {
  return {static_cast<int>(std::ceil(area.x)), static_cast<int>(std::ceil(area.y)),
          static_cast<int>(std::floor(area.xMax())), static_cast<int>(std::floor(area.yMax()))};
}

// The box without the rows at its foot and its head that the areas hide across its whole width.
PixelBox WithoutHiddenRows(PixelBox box, std::span<const PixelBox> areas) {
  for (bool cut = true; cut && box[1] < box[3];) {
    cut = false;
    for (const PixelBox& area : areas) {
      if (area[0] > box[0] || area[2] < box[2]) continue;
      if (area[1] <= box[1] && area[3] > box[1]) {
        box[1] = std::min(area[3], box[3]);
        cut = true;
      } else if (area[3] >= box[3] && area[1] < box[3]) {
        box[3] = std::max(area[1], box[1]);
        cut = true;
      }
    }
  }
  return box;
}

// The pixels in both; empty, with an edge past its opposite, if they do not meet.
PixelBox Common(const PixelBox& a, const PixelBox& b) {
  return {std::max(a[0], b[0]), std::max(a[1], b[1]), std::min(a[2], b[2]), std::min(a[3], b[3])};
}

// How many pixels the box holds; none if it is empty.
int64_t PixelsIn(const PixelBox& box) {
  return int64_t{std::max(box[2] - box[0], 0)} * std::max(box[3] - box[1], 0);
}

// The pixels that a shape with these corners may fill, with a pixel more for those that a driver
// fills along an edge. None if a corner lies behind the eye, where it could land anywhere.
std::optional<PixelBox> ReachOf(std::span<const Vec2> corners) {
  Rect around(corners.empty() ? Vec2() : corners.front(), Vec2());
  for (Vec2 corner : corners) around = around.Union(Rect(corner, Vec2()));
  if (!std::isfinite(around.x + around.y + around.width + around.height)) return std::nullopt;
  return PixelsOf(around.Expanded(1));
}

// Whether the boxes leave no pixel of `area` bare.
bool Cover(const std::vector<PixelBox>& boxes, const PixelBox& area) {
  std::array<std::vector<int>, 2> edges;
  for (size_t axis = 0; axis < 2; ++axis) {
    edges[axis] = {area[axis], area[axis + 2]};
    for (const PixelBox& box : boxes) {
      for (int edge : {box[axis], box[axis + 2]}) {
        if (edge > area[axis] && edge < area[axis + 2]) edges[axis].push_back(edge);
      }
    }
    std::ranges::sort(edges[axis]);
  }
  // Each cell between neighbouring edges is either wholly inside a box or wholly outside it.
  for (size_t x = 0; x + 1 < edges[0].size(); ++x) {
    for (size_t y = 0; y + 1 < edges[1].size(); ++y) {
      const PixelBox cell{edges[0][x], edges[1][y], edges[0][x + 1], edges[1][y + 1]};
      if (cell[0] == cell[2] || cell[1] == cell[3]) continue;
      const bool covered = std::ranges::any_of(boxes, [&](const PixelBox& box) {
        return box[0] <= cell[0] && box[1] <= cell[1] && box[2] >= cell[2] && box[3] >= cell[3];
      });
      if (!covered) return false;
    }
  }
  return true;
}

// Where a loose vertex lands in the surface; not a number if it lies behind the eye.
Vec2 PixelOf(const DrawList& list, const Rect& viewport, uint32_t vertex) {
  const Vec4 clip = list.view().matrix() * Vec4(list.vertices()[vertex].position, 1);
  const Vec2 ndc = clip.w > 0 ? clip.xy() / clip.w : Vec2(NAN);
  return viewport.min() + (ndc + Vec2::One()) * 0.5f * viewport.size();
}

// Where the item's loose triangles land in the surface.
std::vector<Vec2> PixelCorners(const DrawList& list, const DrawList::Item& item,
                               const Rect& viewport) {
  std::vector<Vec2> corners;
  corners.reserve(item.indexCount);
  for (uint32_t i = item.firstIndex; i < item.firstIndex + item.indexCount; ++i) {
    corners.push_back(PixelOf(list, viewport, list.indices()[i]));
  }
  return corners;
}

// The texels that a rectangle of two triangles shows one to a pixel, from its left bottom corner
// to its right top one, and those pixels; none if it is anything else.
std::optional<std::pair<PixelBox, PixelBox>> TexelsOnPixels(const DrawList& list,
                                                            const DrawList::Item& item,
                                                            const std::vector<Vec2>& at) {
  constexpr float kOnPixel = 1e-3f;
  if (at.size() != 6) return std::nullopt;
  const Vec2 texels(item.style.texture->width(), item.style.texture->height());
  const auto [left, right] = std::ranges::minmax(at, {}, &Vec2::x);
  const auto [bottom, top] = std::ranges::minmax(at, {}, &Vec2::y);
  const Vec2 low(left.x, bottom.y);
  const Vec2 high(right.x, top.y);
  const auto near = [](float a, float b) { return math::Abs(a - b) < kOnPixel; };
  // The texels at the low and high edges, which each corner must agree on.
  std::array<std::optional<float>, 4> edgeTexels;
  std::array<unsigned, 2> corners{};
  for (size_t i = 0; i < 6; ++i) {
    const bool toRight = near(at[i].x, high.x);
    const bool toTop = near(at[i].y, high.y);
    if ((!toRight && !near(at[i].x, low.x)) || (!toTop && !near(at[i].y, low.y))) {
      return std::nullopt;
    }
    const BatchVertex& vertex = list.vertices()[list.indices()[item.firstIndex + i]];
    if (vertex.color != 0xFFFFFFFF) return std::nullopt;
    const Vec2 texel = vertex.uv * texels;
    for (const auto [slot, value] :
         {std::pair{toRight ? 2 : 0, texel.x}, std::pair{toTop ? 3 : 1, texel.y}}) {
      if (edgeTexels[slot] && !near(*edgeTexels[slot], value)) return std::nullopt;
      edgeTexels[slot] = value;
    }
    corners[i / 3] |= 1U << (toRight + 2 * toTop);
  }
  // Each triangle holds three corners, and the two leave out opposite ones.
  const auto missing = [](unsigned held) { return std::countr_zero(~held & 0xFU); };
  if (std::popcount(corners[0]) != 3 || std::popcount(corners[1]) != 3 ||
      (missing(corners[0]) ^ missing(corners[1])) != 3) {
    return std::nullopt;
  }
  const std::array<float, 4> pixels{low.x, low.y, high.x, high.y};
  PixelBox to;
  PixelBox from;
  for (size_t i = 0; i < 4; ++i) {
    to[i] = math::RoundToInt(pixels[i]);
    from[i] = math::RoundToInt(*edgeTexels[i]);
    if (!near(pixels[i], to[i]) || !near(*edgeTexels[i], from[i])) return std::nullopt;
    if (from[i] < 0 || from[i] > texels[i % 2]) return std::nullopt;
  }
  for (size_t axis = 0; axis < 2; ++axis) {
    if (to[axis + 2] - to[axis] != std::abs(from[axis + 2] - from[axis])) return std::nullopt;
  }
  return std::pair{from, to};
}

bool IsEmpty(const PixelBox& box) { return box[0] >= box[2] || box[1] >= box[3]; }

// Whether the areas, which do not overlap, hold every pixel of the box.
bool WhollyWithin(const PixelBox& box, std::span<const Rect> areas) {
  int64_t inside = 0;
  for (const Rect& area : areas) inside += PixelsIn(Common(box, PixelsOf(area)));
  return inside == PixelsIn(box);
}

// What a pass drawn only within some areas draws: each step once for each area that it reaches,
// cut to it, and of loose triangles only those that reach the area. Their indices are added to
// `reaching` after the loose triangles' indices that the pass draws from whole.
struct Cuts {
  struct Piece {
    size_t step = 0;
    PixelBox area{};
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };
  std::vector<Piece> pieces;
  std::vector<uint32_t> reaching;

  // The step's whole mesh, cut to each of the areas that its box meets.
  void CutMesh(size_t step, const PixelBox& box, std::span<const Rect> areas) {
    for (const Rect& each : areas) {
      const PixelBox area = Common(box, PixelsOf(each));
      if (!IsEmpty(area)) pieces.push_back({.step = step, .area = area});
    }
  }

  // The step's loose triangles, with `corners` their indices and `reaches` where each may draw,
  // those that reach each of the areas that its box meets, cut to it.
  void CutLoose(size_t step, const PixelBox& box, std::span<const uint32_t> corners,
                std::span<const PixelBox> reaches, std::span<const Rect> areas) {
    for (const Rect& each : areas) {
      const PixelBox area = Common(box, PixelsOf(each));
      if (IsEmpty(area)) continue;
      const auto first = static_cast<uint32_t>(reaching.size());
      for (size_t triangle = 0; triangle < reaches.size(); ++triangle) {
        if (!Meet(reaches[triangle], area)) continue;
        const auto corner = corners.begin() + static_cast<ptrdiff_t>(3 * triangle);
        reaching.insert(reaching.end(), corner, corner + 3);
      }
      const auto count = static_cast<uint32_t>(reaching.size()) - first;
      if (count > 0) pieces.push_back({step, area, first, count});
    }
  }
};

// Where each loose triangle whose indices are `corners` may draw, into `reaches`, and where all
// of them may, inside `box`.
PixelBox ReachOfTriangles(const DrawList& list, const Rect& viewport,
                          std::span<const uint32_t> corners, const PixelBox& box,
                          std::vector<PixelBox>& reaches) {
  PixelBox reach{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const std::array<Vec2, 3> pixels{PixelOf(list, viewport, corners[i]),
                                     PixelOf(list, viewport, corners[i + 1]),
                                     PixelOf(list, viewport, corners[i + 2])};
    const PixelBox& triangle = reaches.emplace_back(ReachOf(pixels).value_or(box));
    reach = {std::min(reach[0], triangle[0]), std::min(reach[1], triangle[1]),
             std::max(reach[2], triangle[2]), std::max(reach[3], triangle[3])};
  }
  return Common(reach, box);
}

// Where an item that a plan takes in may draw, and how it may be drawn.
struct Footprint {
  PixelBox box{};
  // Whether it may change places with those it does not overlap.
  bool movable = false;
  // The texels and the pixels that it shows them on, if it can be copied.
  std::optional<std::pair<PixelBox, PixelBox>> copied;
};

// The pixels of the viewport that the item's clip leaves it.
PixelBox ShownOf(const DrawList::Item& item, const Pass& pass, const PixelBox& viewport) {
  const std::optional<Rect>& clip = item.style.clip;
  if (!clip) return viewport;
  return Common(viewport, PixelsOf({pass.clipOrigin + clip->min() * pass.clipScale,
                                    clip->size() * pass.clipScale}));
}

// Only loose triangles are measured, and only where their pixels are needed: to copy them, or to
// reorder them.
Footprint FootprintOf(const DrawList& list, const DrawList::Item& item, const Pass& pass,
                      const PixelBox& shown, bool copies, bool reordered) {
  const Shader* shader = item.style.material->shader().get();
  Footprint footprint{.box = shown,
                      .movable = !item.mesh && !item.depthTested && shader && !shader->blendOnce};
  if (item.mesh || !(copies || reordered)) return footprint;
  const std::vector<Vec2> corners = PixelCorners(list, item, pass.viewport);
  if (copies && ShowsTextureAsItIs(item)) footprint.copied = TexelsOnPixels(list, item, corners);
  if (const std::optional<PixelBox> reach = ReachOf(corners)) {
    footprint.box = Common(shown, *reach);
  } else {
    footprint.movable = false;
  }
  return footprint;
}

// For each step of a plan, the earlier ones that it waits for, and the later ones that wait for
// it.
struct Waits {
  std::vector<int> waiting;
  std::vector<std::vector<size_t>> followers;
};

// Each step waits for the earlier ones that it overlaps, and for all earlier ones if it or they
// cannot move.
Waits WaitsOf(const std::vector<PixelBox>& boxes, const std::vector<bool>& movable) {
  const size_t count = boxes.size();
  Waits waits{.waiting = std::vector<int>(count, 0),
              .followers = std::vector<std::vector<size_t>>(count)};
  for (size_t later = 0; later < count; ++later) {
    for (size_t earlier = 0; earlier < later; ++earlier) {
      if (movable[earlier] && movable[later] && !Meet(boxes[earlier], boxes[later])) continue;
      ++waits.waiting[later];
      waits.followers[earlier].push_back(later);
    }
  }
  return waits;
}

}  // namespace

struct Painter::Looks {
  std::vector<size_t> of;
  std::vector<int> left;
};

Painter::Painter() : trianglesPerFlush_(kTrianglesPerFlush) {
  screenTriangle_.AddTriangle({-1, -1, 0}, {-1, 3, 0}, {3, -1, 0});
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  glDisable(GL_DITHER);
}

void Painter::BeginPicture() {
  ++pictures_;
  std::erase_if(shadowSplits_,
                [&](const auto& entry) { return entry.second.drawnInPicture < pictures_ - 1; });
  // A layout may still draw from the indices of a mesh that lives, so those go with their mesh.
  std::erase_if(facingSets_, [](const auto& entry) { return entry.second.mesh.expired(); });
  for (auto entry = standing_.begin(); entry != standing_.end();) {
    if (entry->second.seenInPicture >= pictures_ - 1) {
      ++entry;
      continue;
    }
    Retire(entry->second);
    entry = standing_.erase(entry);
  }
  std::erase_if(retired_, [](const auto& coming) {
    return coming.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  stats_ = {};
  current_ = RenderPass::Opaque;
  if (timed_) {
    glFinish();
    passStart_ = NowMilliseconds();
  }
  uploads_.DropExpired();
  programs_.DropExpired();
}

void Painter::EndPicture() {
  Enter(current_);
  const auto laying = [](const std::future<Laid>& coming) {
    return coming.valid() && coming.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  };
  stats_.coversLaying = static_cast<int>(std::ranges::count_if(retired_, laying));
  for (const auto& [camera, standing] : standing_) {
    stats_.coversLaying += laying(standing.coming) + laying(standing.ahead.coming);
  }
}

void Painter::Enter(RenderPass pass) {
  if (timed_) {
    glFinish();
    const double now = NowMilliseconds();
    stats_[current_].milliseconds += now - passStart_;
    passStart_ = now;
  }
  current_ = pass;
}

void Painter::Prepare(const DrawList& list) {
  for (const DrawList::Item& item : list.items()) {
    const bool shared = SharesPictures(list, item) && uploads_.SharedOf(item.style.texture);
    if (item.style.texture && !shared) uploads_.TextureOf(item.style.texture);
    for (const auto& [name, texture] : item.style.material->textures()) uploads_.TextureOf(texture);
  }
}

void Painter::Clear(const Rect& area, std::optional<Color> color) {
  glEnable(GL_SCISSOR_TEST);
  SetArea(glScissor, area);
  glDepthMask(GL_TRUE);
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Painter::Draw(const DrawList& list, const Pass& pass) {
  Draw(list, pass, std::vector<bool>(list.items().size(), true));
}

void Painter::Draw(const DrawList& list, const Pass& pass, const std::vector<bool>& chosen) {
  Draw(list, pass, PlanDrawing(list, pass, chosen));
}

namespace {

// For each item of the overlay, and one past the last, the whole pixels that the items from it on
// paint over with one opaque colour, whatever lies under them: a strip such as an advertisement's,
// or a panel's backdrop.
// Only the items chosen hide anything.
std::vector<std::vector<PixelBox>> HidingFrom(const DrawList& list, const Pass& pass,
                                              const std::vector<bool>& chosen) {
  const size_t count = list.items().size();
  std::vector<std::vector<PixelBox>> hiding(count + 1);
  for (size_t i = count; i-- > 0;) {
    hiding[i] = hiding[i + 1];
    if (!chosen[i]) continue;
    for (const Rect& area : OpaqueAreas(list, list.items()[i], pass)) {
      const PixelBox box = PixelsInside(area);
      if (box[0] < box[2] && box[1] < box[3]) hiding[i].push_back(box);
    }
  }
  return hiding;
}

// Whether leaving the item out changes nothing that is drawn after it where it is hidden: it
// writes neither depth nor stencil, which later items could meet.
bool LeavesNothingBehind(const DrawList::Item& item) {
  const Shader* shader = item.style.material->shader().get();
  return !item.mesh && shader && !shader->blendOnce &&
         !(item.depthTested && shader->depthTest != DepthTest::Always && shader->depthWrite);
}

void LeaveOutHidden(const DrawList& list, const Pass& pass,
                    const std::vector<std::vector<PixelBox>>& hiding, std::vector<bool>& chosen) {
  for (size_t i = 0; i < chosen.size(); ++i) {
    const DrawList::Item& item = list.items()[i];
    if (!chosen[i] || hiding[i + 1].empty() || !LeavesNothingBehind(item)) continue;
    const std::optional<PixelBox> reach = ReachOf(PixelCorners(list, item, pass.viewport));
    chosen[i] = !reach || std::ranges::none_of(hiding[i + 1], [&](const PixelBox& box) {
      return box[0] <= (*reach)[0] && box[1] <= (*reach)[1] && box[2] >= (*reach)[2] &&
             box[3] >= (*reach)[3];
    });
  }
}

}  // namespace

void Painter::DrawUnhidden(const DrawList& list, const Pass& pass, std::vector<bool> chosen) {
  LeaveOutHidden(list, pass, HidingFrom(list, pass, chosen), chosen);
  Draw(list, pass, chosen);
}

void Painter::DrawOver(const DrawList& list, const Pass& pass, Color background,
                       std::vector<bool> chosen) {
  if (chosen.empty()) chosen.assign(list.items().size(), true);
  const std::vector<std::vector<PixelBox>> hiding = HidingFrom(list, pass, chosen);
  // Panels that those after them hide wholly are left out, and a picture copied in is not copied
  // where they hide it.
  LeaveOutHidden(list, pass, hiding, chosen);
  Plan plan = PlanDrawing(list, pass, chosen);
  // Nothing need be cleared where the copies and the opaque panels leave no pixel bare.
  std::vector<PixelBox> covering = hiding[0];
  for (Copy& copy : plan.copies) {
    CutCopy(copy, WithoutHiddenRows(copy.to, hiding[copy.item + 1]));
    covering.push_back(copy.to);
  }
  if (pass.within.empty()) {
    if (!Cover(covering, PixelsOf(pass.viewport))) Clear(pass.viewport, background);
  } else {
    for (const Rect& area : pass.within) {
      if (!Cover(covering, PixelsOf(area))) Clear(area, background);
    }
  }
  trianglesPerFlush_ = kFlatTrianglesPerFlush;
  Draw(list, pass, plan);
  trianglesPerFlush_ = kTrianglesPerFlush;
}

void Painter::Draw(const DrawList& list, const Pass& pass, const Plan& plan) {
  const std::vector<DrawList::Item>& items = list.items();
  if (plan.steps.empty() && plan.copies.empty()) return;
  ++passCount_;
  standingNow_ = Stand(list, pass);
  // Copying waits for what is drawn into the surface before, so copies come first where they can.
  for (const Copy& copy : plan.copies) {
    if (copy.first) DrawCopy(items[copy.item], copy, pass);
  }
  SetArea(glViewport, pass.viewport);
  glDepthRangef(pass.depthRange.x, pass.depthRange.y);
  const std::span<const uint32_t> indices =
      plan.indices.empty() ? std::span(list.indices()) : std::span(plan.indices);
  if (!pass.within.empty()) return DrawWithin(list, pass, plan, indices);
  SendLoose(list, plan, indices);
  for (size_t at = 0; at < plan.steps.size(); ++at) {
    const Plan::Step& step = plan.steps[at];
    const DrawList::Item& item = items[step.item];
    if (step.copy) {
      DrawCopy(item, plan.copies[*step.copy], pass);
      continue;
    }
    if (item.mesh) {
      DrawItem(item, list.view(), pass, step.texture);
      continue;
    }
    DrawItem(JoinRun(items, plan, at), list.view(), pass, step.texture);
  }
}

// Each step cut to the areas that it reaches. The areas do not overlap, so each pixel sees the
// steps in their order. A step that lies wholly inside them, as one that changed does, is drawn
// once, and a mesh given pieces of its own in them is drawn cut to those.
void Painter::DrawWithin(const DrawList& list, const Pass& pass, const Plan& plan,
                         std::span<const uint32_t> indices) {
  const std::vector<DrawList::Item>& items = list.items();
  Cuts cuts{.reaching = {indices.begin(), indices.end()}};
  std::vector<PixelBox> reaches;
  for (size_t at = 0; at < plan.steps.size(); ++at) {
    const Plan::Step& step = plan.steps[at];
    const bool loose = !items[step.item].mesh;
    if (!loose && step.item < pass.pieces.size() && !pass.pieces[step.item].empty()) {
      cuts.CutMesh(at, step.box, pass.pieces[step.item]);
      continue;
    }
    const std::span<const uint32_t> corners =
        loose ? indices.subspan(step.firstIndex, step.indexCount) : std::span<const uint32_t>();
    reaches.clear();
    const PixelBox reach =
        loose ? ReachOfTriangles(list, pass.viewport, corners, step.box, reaches) : step.box;
    if (IsEmpty(reach)) continue;
    if (WhollyWithin(reach, pass.within)) {
      cuts.pieces.push_back({at, reach, step.firstIndex, step.indexCount});
    } else if (loose) {
      cuts.CutLoose(at, step.box, corners, reaches, pass.within);
    } else {
      cuts.CutMesh(at, step.box, pass.within);
    }
  }
  SendLoose(list, plan, cuts.reaching);
  for (const Cuts::Piece& piece : cuts.pieces) {
    const Plan::Step& step = plan.steps[piece.step];
    DrawList::Item item = items[step.item];
    if (!item.mesh) {
      item.firstIndex = piece.firstIndex;
      item.indexCount = piece.indexCount;
    }
    DrawItem(item, list.view(), pass, step.texture, piece.area);
  }
}

void Painter::SendLoose(const DrawList& list, const Plan& plan, std::span<const uint32_t> indices) {
  if (std::ranges::none_of(plan.steps, [](const Plan::Step& step) { return !!step.shared; })) {
    return uploads_.SendLoose(list, indices);
  }
  // Texture coordinates moved to where the pictures lie on their pages.
  std::vector<BatchVertex> vertices = list.vertices();
  std::vector<bool> moved(vertices.size(), false);
  for (const Plan::Step& step : plan.steps) {
    if (!step.shared) continue;
    const DrawList::Item& item = list.items()[step.item];
    for (uint32_t i = item.firstIndex; i < item.firstIndex + item.indexCount; ++i) {
      const uint32_t vertex = list.indices()[i];
      if (moved[vertex]) continue;
      moved[vertex] = true;
      vertices[vertex].uv = vertices[vertex].uv * step.shared->scale + step.shared->offset;
    }
  }
  uploads_.SendLoose(vertices, indices);
}

// Neighbours of one look whose triangles follow each other go in one draw: the step at `at` and
// those after it that join it, with `at` left on the last of them.
DrawList::Item Painter::JoinRun(const std::vector<DrawList::Item>& items, const Plan& plan,
                                size_t& at) {
  const Plan::Step& step = plan.steps[at];
  DrawList::Item run = items[step.item];
  run.firstIndex = step.firstIndex;
  run.indexCount = step.indexCount;
  while (at + 1 < plan.steps.size()) {
    const Plan::Step& next = plan.steps[at + 1];
    if (items[next.item].mesh || Likeness(items, step, next) < 2 ||
        next.firstIndex != run.firstIndex + run.indexCount) {
      break;
    }
    run.indexCount += next.indexCount;
    ++at;
  }
  return run;
}

Painter::Plan Painter::PlanDrawing(const DrawList& list, const Pass& pass,
                                   const std::vector<bool>& chosen) {
  Plan plan;
  const std::vector<DrawList::Item>& items = list.items();
  // Over a picture that is to be smoothed, a copy would not lower its alpha; one that may change
  // only some areas is drawn cut to them.
  const bool copies = !pass.masksSmoothing && !pass.replacement && pass.within.empty();
  const bool reordered = pass.counted == RenderPass::Interface;
  const PixelBox viewport = PixelsOf(pass.viewport);
  // Where each step draws, and whether it may change places with those it does not overlap.
  std::vector<PixelBox> boxes;
  std::vector<bool> movable;
  // What the items drawn before take up, which a copy must not be moved ahead of.
  std::vector<PixelBox> drawn;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!chosen[i]) continue;
    const DrawList::Item& item = items[i];
    const PixelBox shown = ShownOf(item, pass, viewport);
    Footprint footprint = FootprintOf(list, item, pass, shown, copies, reordered);
    std::optional<size_t> copyAt;
    if (footprint.copied) {
      Copy copy{.item = i, .from = footprint.copied->first, .to = footprint.copied->second};
      CutCopy(copy, shown);
      copy.first =
          std::ranges::none_of(drawn, [&](const PixelBox& other) { return Meet(other, copy.to); });
      footprint.box = copy.to;
      copyAt = plan.copies.size();
      plan.copies.push_back(copy);
      if (copy.first) continue;
    }
    drawn.push_back(footprint.box);
    boxes.push_back(footprint.box);
    movable.push_back(footprint.movable);
    plan.steps.push_back(StepOf(list, i, footprint.box, copyAt, reordered));
  }
  if (reordered && plan.steps.size() >= 2) Reorder(list, plan, boxes, movable);
  return plan;
}

void Painter::CutCopy(Copy& copy, const PixelBox& shown) {
  for (size_t axis = 0; axis < 2; ++axis) {
    const int way = copy.from[axis + 2] >= copy.from[axis] ? 1 : -1;
    const int low = std::max(copy.to[axis], shown[axis]);
    const int high = std::max(low, std::min(copy.to[axis + 2], shown[axis + 2]));
    copy.from[axis + 2] = copy.from[axis] + (high - copy.to[axis]) * way;
    copy.from[axis] += (low - copy.to[axis]) * way;
    copy.to[axis] = low;
    copy.to[axis + 2] = high;
  }
}

Painter::Plan::Step Painter::StepOf(const DrawList& list, size_t item, const PixelBox& box,
                                    std::optional<size_t> copy, bool reordered) {
  const DrawList::Item& drawn = list.items()[item];
  Plan::Step step{.item = item,
                  .firstIndex = drawn.firstIndex,
                  .indexCount = drawn.indexCount,
                  .copy = copy,
                  .box = box};
  if (reordered && !copy && SharesPictures(list, drawn)) {
    step.shared = uploads_.SharedOf(drawn.style.texture);
  }
  if (step.shared) {
    step.texture = step.shared->texture;
  } else if (drawn.style.texture) {
    step.texture = uploads_.TextureOf(drawn.style.texture);
  }
  return step;
}

// Of the steps ready, the one that looks like the last drawn goes next, else one whose look no
// other step left shares, so that the steps of a shared look gather meanwhile, else the earliest.
void Painter::Reorder(const DrawList& list, Plan& plan, const std::vector<PixelBox>& boxes,
                      const std::vector<bool>& movable) {
  const std::vector<DrawList::Item>& items = list.items();
  const size_t count = plan.steps.size();
  Waits waits = WaitsOf(boxes, movable);
  Looks looks = LooksOf(items, plan.steps);
  constexpr int kSame = 4;
  std::vector<Plan::Step> ordered;
  ordered.reserve(count);
  std::vector<bool> done(count, false);
  for (size_t last = count; ordered.size() < count;) {
    size_t next = count;
    int best = -1;
    for (size_t each = 0; each < count && best < kSame; ++each) {
      if (done[each] || waits.waiting[each] > 0) continue;
      const Plan::Step& step = plan.steps[each];
      int rank = last == count ? 0 : 2 * Likeness(items, plan.steps[last], step);
      if (rank == 0 && !step.copy && looks.left[looks.of[each]] == 1) rank = 1;
      if (rank <= best) continue;
      best = rank;
      next = each;
    }
    done[next] = true;
    --looks.left[looks.of[next]];
    for (size_t follower : waits.followers[next]) --waits.waiting[follower];
    ordered.push_back(plan.steps[next]);
    last = next;
  }
  plan.steps = std::move(ordered);
  GatherIndices(list, plan);
}

int Painter::Likeness(const std::vector<DrawList::Item>& items, const Plan::Step& a,
                      const Plan::Step& b) {
  const DrawList::Item& first = items[a.item];
  const DrawList::Item& second = items[b.item];
  if (a.copy || b.copy || a.texture != b.texture || first.style.material != second.style.material) {
    return 0;
  }
  return first.style.clip == second.style.clip && first.tint == second.tint ? 2 : 1;
}

Painter::Looks Painter::LooksOf(const std::vector<DrawList::Item>& items,
                                const std::vector<Plan::Step>& steps) {
  Looks looks{.of = std::vector<size_t>(steps.size())};
  std::map<std::pair<const Material*, GLuint>, size_t> numbers;
  for (size_t each = 0; each < steps.size(); ++each) {
    const Plan::Step& step = steps[each];
    const auto look = std::pair{step.copy ? nullptr : items[step.item].style.material.get(),
                                step.copy ? ~GLuint{0} : step.texture};
    looks.of[each] = numbers.try_emplace(look, numbers.size()).first->second;
    if (looks.of[each] == looks.left.size()) looks.left.push_back(0);
    ++looks.left[looks.of[each]];
  }
  return looks;
}

void Painter::GatherIndices(const DrawList& list, Plan& plan) {
  for (Plan::Step& step : plan.steps) {
    if (step.copy || list.items()[step.item].mesh) continue;
    const auto first = list.indices().begin() + step.firstIndex;
    step.firstIndex = static_cast<uint32_t>(plan.indices.size());
    plan.indices.insert(plan.indices.end(), first, first + step.indexCount);
  }
}

void Painter::DrawCopy(const DrawList::Item& item, const Copy& copy, const Pass& pass) {
  const RenderPass counted =
      pass.counted ? *pass.counted : PassOf(item, *item.style.material->shader());
  if (counted != current_) Enter(counted);
  stats_.triangles += 2;
  ++stats_.drawCalls;
  stats_[current_].triangles += 2;
  ++stats_[current_].drawCalls;
  const auto& [from, to] = std::tie(copy.from, copy.to);
  if (to[0] >= to[2] || to[1] >= to[3]) return;
  GLint drawn = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, copySource_);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         uploads_.TextureOf(item.style.texture), 0);
  // Any scissor would make the driver draw the copy as a quad after all.
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(from[0], from[1], from[2], from[3], to[0], to[1], to[2], to[3],
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
}

std::vector<bool> Painter::StillItems(const DrawList& list, const Pass& pass) {
  std::vector<bool> still;
  still.reserve(list.items().size());
  for (const DrawList::Item& item : list.items()) {
    const Material& material = *item.style.material;
    const bool showsPicture = std::ranges::any_of(material.textures(), [](const auto& entry) {
      return entry.second && entry.second->isRenderTarget();
    });
    const Shader* shader = material.shader().get();
    const bool plain = shader && shader->blend == Blend::Opaque && !shader->blendOnce &&
                       item.tint.a >= 1 && item.depthTested;
    const bool shadowed =
        plain && shader->receivesShadows && Reaches(pass.movingShadows, item.bounds);
    const Program* program =
        item.still && item.mesh && plain && !pass.replacement && !showsPicture && !shadowed
            ? ProgramFor(item, pass)
            : nullptr;
    still.push_back(program && (*program)[Uniform::Time] < 0);
  }
  return still;
}

bool Painter::Timed(const DrawList::Item& item, const Pass& pass) {
  const Program* program = ProgramFor(item, pass);
  return program && (*program)[Uniform::Time] >= 0;
}

Program* Painter::ProgramFor(const DrawList::Item& item, const Pass& pass, bool stillShadows) {
  const Material& material = *item.style.material;
  const Asset<Shader>& shader =
      pass.replacement && item.mesh ? pass.replacement : material.shader();
  if (!shader) return nullptr;
  unsigned drawKeywords = 0;
  if (!item.style.texture && !material.GetTexture()) drawKeywords |= 1U;
  if (shader->receivesShadows) {
    if (stillShadows && Reaches(pass.stillShadows, item.bounds)) drawKeywords |= 2U;
    if (Reaches(pass.movingShadows, item.bounds)) drawKeywords |= 4U;
  }
  return programs_.Find(*shader, material.KeywordsForDraw(drawKeywords));
}

void Painter::DrawItem(const DrawList::Item& item, const View& view, const Pass& pass,
                       GLuint mainTexture, std::optional<PixelBox> cut) {
  const ShadowSplit* split = SplitByShadows(item, pass);
  // The item's triangles, as the first and the one past the last.
  const uint32_t first = item.firstIndex / 3;
  const uint32_t end = item.indexCount > 0
                           ? (item.firstIndex + item.indexCount) / 3
                           : static_cast<uint32_t>(item.mesh ? item.mesh->triangleCount() : 0);
  // Where the shadows may reach all that is drawn, it is drawn as it is.
  if (!split || split->litBefore[first] == split->litBefore[end]) {
    return DrawPart(item, view, pass, mainTexture, cut, /*stillShadows=*/true);
  }
  struct Part {
    const Mesh* mesh;
    uint32_t first;
    uint32_t end;
    bool shadowed;
  };
  // The part whose program is in use goes first, so that the ground's pieces, one after another,
  // switch programs once each rather than twice.
  std::array parts{
      Part{&split->lit, split->litBefore[first], split->litBefore[end], false},
      Part{&split->shaded, first - split->litBefore[first], end - split->litBefore[end], true}};
  if (ProgramFor(item, pass, /*stillShadows=*/true) == inUse_) std::swap(parts[0], parts[1]);
  DrawList::Item drawn = item;
  for (const Part& part : parts) {
    if (part.end == part.first) continue;
    drawn.mesh = part.mesh;
    drawn.firstIndex = 3 * part.first;
    drawn.indexCount = 3 * (part.end - part.first);
    DrawPart(drawn, view, pass, mainTexture, cut, part.shadowed);
  }
}

const Painter::ShadowSplit* Painter::SplitByShadows(const DrawList::Item& item, const Pass& pass) {
  const ShadowLayer& layer = pass.stillShadows;
  const Mesh* mesh = item.mesh;
  if (!mesh || !layer.reach || pass.replacement || mesh->deformations() > 0) return nullptr;
  const Shader* shader = item.style.material->shader().get();
  if (!shader || !shader->receivesShadows || !Reaches(layer, item.bounds)) return nullptr;
  ShadowSplit& split = shadowSplits_[mesh->revision().identity()];
  split.drawnInPicture = pictures_;
  if (split.mesh.expired() || split.revision != mesh->revision().number() ||
      split.reach != layer.reach || !std::ranges::equal(split.matrix.m, item.matrix.m)) {
    split = {.mesh = mesh->revision().watch(),
             .revision = mesh->revision().number(),
             .matrix = item.matrix,
             .reach = layer.reach,
             .drawnInPicture = pictures_};
    split.litBefore.reserve(mesh->indices.size() / 3 + 1);
    split.litBefore.push_back(0);
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
      std::array<Vec3, 3> corners;
      for (size_t k = 0; k < 3; ++k) {
        corners[k] = item.matrix.MultiplyPoint(mesh->positions[mesh->indices[i + k]]);
      }
      const bool shaded = Reaches(layer, corners);
      CopyTriangle(*mesh, i, shaded ? split.shaded : split.lit);
      split.litBefore.push_back(split.litBefore.back() + (shaded ? 0 : 1));
    }
  }
  return &split;
}

void Painter::DrawPart(const DrawList::Item& item, const View& view, const Pass& pass,
                       GLuint mainTexture, std::optional<PixelBox> cut, bool stillShadows) {
  const Material& material = *item.style.material;
  const Asset<Shader>& shader =
      pass.replacement && item.mesh ? pass.replacement : material.shader();
  if (!shader) return;
  const RenderPass counted = pass.counted ? *pass.counted : PassOf(item, *shader);
  if (counted != current_) Enter(counted);
  Program* program = ProgramFor(item, pass, stillShadows);
  if (!program) return;

  glUseProgram(program->id());
  inUse_ = program;
  if (std::exchange(program->informedOfPass, passCount_) != passCount_) {
    Inform(*program, view, pass);
  }
  Place(*program, item.matrix);
  Set((*program)[Uniform::Tint], item.tint.rgba());
  SetProperties(*program, material, mainTexture);
  SetState(*shader, item, pass);
  if (!item.mesh) {
    uploads_.BindLoose();
  } else if (!uploads_.Bind(*item.mesh)) {
    return;
  }
  const uint32_t count = item.mesh && item.indexCount == 0
                             ? static_cast<uint32_t>(item.mesh->indices.size())
                             : item.indexCount;
  if (cut) {
    glEnable(GL_SCISSOR_TEST);
    glScissor((*cut)[0], (*cut)[1], (*cut)[2] - (*cut)[0], (*cut)[3] - (*cut)[1]);
  }
  if (const std::optional<FacingRun> facing = FacingOf(item, view, *program, *shader, count)) {
    uploads_.DrawFrom(*item.mesh, facing->indices);
    if (facing->indexCount > 0) Issue(facing->firstIndex, facing->indexCount);
    return;
  }
  Issue(item.firstIndex, count);
}

std::optional<Painter::FacingRun> Painter::FacingOf(const DrawList::Item& item, const View& view,
                                                    const Program& program, const Shader& shader,
                                                    uint32_t indexCount) {
  // Only a still mesh whose program puts its corners where the mesh says, seen in perspective,
  // hides its back; one that hides nothing may still have triangles that other scenery hides.
  const Mesh* mesh = item.mesh;
  const bool hides = MayHide(item, shader);
  if (!mesh || !item.still || (shader.cull != Cull::Back && !hides) ||
      program[Uniform::Time] >= 0 || view.orthographic() || mesh->deformations() > 0) {
    return std::nullopt;
  }
  FacingSets& sets = facingSets_[mesh->revision().identity()];
  if (sets.mesh.expired() || sets.revision != mesh->revision().number() ||
      !std::ranges::equal(sets.matrix.m, item.matrix.m)) {
    sets.mesh = mesh->revision().watch();
    sets.revision = mesh->revision().number();
    sets.matrix = item.matrix;
    for (FacingSet& each : sets.eyes) each = {.indices = std::move(each.indices)};
  }
  const Vec3 eye = view.position();
  const int hidden = hides ? standingNow_->number : 0;
  FacingSet* set = FacingSetFor(sets, eye, hidden);
  if (!set) return std::nullopt;
  if (!set->picked || set->hidden != hidden) {
    const bool backs = shader.cull == Cull::Back;
    if (!hides || !PickedWithCover(*set, *mesh, item.matrix, backs)) {
      Pick(*set, *mesh, item.matrix, eye, backs, hides ? standingNow_->cover.get() : nullptr);
    }
    set->hidden = hidden;
  }
  set->usedInPicture = pictures_;
  const uint32_t last = static_cast<uint32_t>(set->before.size() - 1);
  const uint32_t first = math::Min(item.firstIndex / 3, last);
  const uint32_t end = math::Min((item.firstIndex + indexCount) / 3, last);
  return FacingRun{.indices = set->indices,
                   .firstIndex = 3 * set->before[first],
                   .indexCount = 3 * (set->before[end] - set->before[first])};
}

Painter::FacingSet* Painter::FacingSetFor(FacingSets& sets, Vec3 eye, int hidden) {
  const auto within = [&](const FacingSet& set, float reach) {
    return set.usedInPicture > 0 && (eye - set.eye).length() <= reach;
  };
  // One that no other camera's eye draws from is picked again to leave out what this one's
  // cover hides, or no longer hides.
  const auto spare = [&](const FacingSet& set) {
    return set.hidden == 0 || std::ranges::none_of(standing_, [&](const auto& entry) {
             return entry.second.number == set.hidden;
           });
  };
  FacingSet* set = nullptr;
  for (FacingSet& each : sets.eyes) {
    if (each.picked && within(each, kFacingReach) && each.hidden == hidden) return &each;
    if (each.picked && within(each, kFacingReach) && spare(each)) set = &each;
  }
  // An eye with a cover stands: its set is picked at once, in place of one that no camera has
  // drawn from lately rather than one that another camera at that eye still draws from.
  FacingSet& oldest = *std::ranges::min_element(sets.eyes, {}, &FacingSet::usedInPicture);
  const bool oldestUnused = oldest.usedInPicture < pictures_ - 1;
  if (hidden != 0 && oldestUnused && (!set || set->usedInPicture >= pictures_ - 1)) {
    return &oldest;
  }
  if (set) return set;
  // An eye that stood here in an earlier picture has stood still: its triangles are picked.
  for (FacingSet& each : sets.eyes) {
    if (!each.picked && each.usedInPicture < pictures_ && within(each, kStillEye)) set = &each;
  }
  if (set) return set;
  // Else it is remembered in place of the eye least lately seen.
  oldest.picked = false;
  oldest.hidden = 0;
  oldest.eye = eye;
  oldest.usedInPicture = pictures_;
  return nullptr;
}

void Painter::Pick(FacingSet& set, const Mesh& mesh, const Mat4& matrix, Vec3 eye, bool backs,
                   const EyeCover* cover) {
  std::vector<uint32_t> facing;
  PickFacing(mesh.positions, mesh.indices, matrix, eye, backs, cover, facing, set.before);
  // The mesh's layout is bound, and draws from them next.
  uploads_.DrawFrom(mesh, set.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, facing.size() * sizeof(uint32_t), facing.data(),
               GL_STATIC_DRAW);
  set.picked = true;
  set.eye = eye;
}

bool Painter::PickedWithCover(FacingSet& set, const Mesh& mesh, const Mat4& matrix, bool backs) {
  const auto found = standingNow_->picked.find(mesh.revision().identity());
  if (found == standingNow_->picked.end()) return false;
  PickedAhead ahead = std::move(found->second);
  standingNow_->picked.erase(found);
  if (ahead.mesh.expired() || ahead.revision != mesh.revision().number() || ahead.backs != backs ||
      !std::ranges::equal(ahead.matrix.m, matrix.m)) {
    return false;
  }
  uploads_.DrawFrom(mesh, set.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, ahead.picked.indices.size() * sizeof(uint32_t),
               ahead.picked.indices.data(), GL_STATIC_DRAW);
  set.before = std::move(ahead.picked.before);
  set.picked = true;
  set.eye = standingNow_->cover->eye();
  return true;
}

bool Painter::HidesFrom(const DrawList::Item& item, const View& view, const Program& program,
                        const Shader& shader) {
  return item.mesh && item.still && Hideable(item, shader) && program[Uniform::Time] < 0 &&
         !view.orthographic() && item.mesh->deformations() == 0;
}

bool Painter::MayHide(const DrawList::Item& item, const Shader& shader) const {
  return standingNow_ && Hideable(item, shader);
}

// What the main thread hands the cover's thread: copies of the meshes, which may change or go
// meanwhile, the runs of their triangles that cover, and the still meshes to pick from.
struct Painter::CoverJob {
  struct Copied {
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;
  };
  // A run of a mesh's triangles that covers, or a whole mesh to pick from.
  struct Run {
    size_t copied = 0;
    Mat4 matrix;
    size_t first = 0;
    size_t end = 0;
    bool backs = false;
  };

  // Each mesh is copied once, however many runs it has.
  size_t Copy(const Mesh& mesh) {
    const auto [at, added] = copyOf.try_emplace(mesh.revision().identity(), copies.size());
    if (added) copies.push_back({mesh.positions, mesh.indices});
    return at->second;
  }

  Vec3 eye;
  Laid laid;
  // The layers of the items that cover.
  LayerMask covering;
  std::vector<Copied> copies;
  std::map<const void*, size_t> copyOf;
  std::vector<Run> covers;
  std::vector<Run> picks;
  // Where each pick goes; the nodes of the map stay where they are as it moves.
  std::vector<PickedAhead*> into;
  // Those of the cover laid last, to be kept where it covers with the same triangles.
  std::shared_ptr<const CoverEdges> edges;
};

// The eye stands where its cover was laid from, or is being laid from. A view that has turned far
// from where it looked then lays its cover again, with what it sees now.
Painter::Standing* Painter::Stand(const DrawList& list, const Pass& pass) {
  const View& view = list.view();
  if (!list.camera() || view.orthographic() || pass.replacement) return nullptr;
  const Camera& camera = *list.camera();
  Standing& standing = standing_[&camera];
  const Vec3 eye = view.position();
  // An eye stands once it has been seen in one place in an earlier picture, or at once where it
  // has not moved since the last frame ended, whether or not that frame was drawn.
  bool stood = standing.seenInPicture < pictures_;
  if (standing.seenInPicture == 0 || (eye - standing.eye).length() > kStandingEye ||
      standing.depthRange != pass.depthRange) {
    Ahead ahead = std::move(standing.ahead);
    Retire(standing);
    standing = {.eye = eye, .depthRange = pass.depthRange, .seenInPicture = pictures_};
    const std::optional<Vec3> before = camera.eyeAtFrameEnd();
    stood = before && (eye - *before).length() <= kStoodEye;
    if (!Arrive(standing, std::move(ahead), camera.cullingMask) && !stood) return nullptr;
  }
  if (standing.coming.valid() &&
      standing.coming.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    Laid laid = standing.coming.get();
    standing.cover = std::move(laid.cover);
    standing.picked = std::move(laid.picked);
    standing.pickedUntil = pictures_ + 1;
    coverEdges_ = std::move(laid.edges);
    standing.eye = standing.cover->eye();
    standing.number = ++standings_;
  } else if (standing.pickedUntil < pictures_) {
    standing.picked.clear();
  }
  const bool turned = Dot(view.forward(), standing.looking) < kTurnedFar;
  if (!standing.coming.valid() && stood && (!standing.cover || turned)) {
    standing.coming = CoverFrom(GatherCover(list, pass, eye, camera.cullingMask));
    ++stats_.coversBegun;
    standing.looking = view.forward();
    if (!standing.cover) standing.eye = eye;
  }
  LayAhead(standing, list, pass);
  standing.seenInPicture = pictures_;
  return standing.cover ? &standing : nullptr;
}

bool Painter::Arrive(Standing& standing, Ahead ahead, LayerMask drawn) {
  if (!ahead.coming.valid()) return false;
  if ((standing.eye - ahead.eye).length() > kStandingEye ||
      standing.depthRange != ahead.depthRange || (ahead.covering & ~drawn) != LayerMask()) {
    standing.ahead = std::move(ahead);
    return false;
  }
  standing.eye = ahead.eye;
  standing.looking = ahead.looking;
  standing.coming = std::move(ahead.coming);
  return true;
}

// Only once the cover where the eye stands is laid, so that the two do not hold each other up,
// and again only once the last one laid ahead is done, however far the place moves meanwhile.
void Painter::LayAhead(Standing& standing, const DrawList& list, const Pass& pass) {
  const Camera& camera = *list.camera();
  const std::optional<Vec3> next = camera.NextEye();
  Ahead& ahead = standing.ahead;
  if (!next || !standing.cover || standing.coming.valid() ||
      (*next - standing.eye).length() <= kStandingEye) {
    return;
  }
  if (ahead.coming.valid()) {
    const bool holds = (*next - ahead.eye).length() <= kStandingEye &&
                       ahead.depthRange == pass.depthRange &&
                       Dot(list.view().forward(), ahead.looking) >= kTurnedFar;
    if (holds || ahead.coming.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      return;
    }
  }
  CoverJob job = GatherCover(list, pass, *next, camera.cullingMask & camera.nextStand->cullingMask);
  ahead = {.eye = *next,
           .looking = list.view().forward(),
           .depthRange = pass.depthRange,
           .covering = job.covering};
  ahead.coming = CoverFrom(std::move(job));
  ++stats_.coversBegun;
}

void Painter::AwaitHidden() {
  for (auto& [camera, standing] : standing_) {
    for (std::future<Laid>* coming : {&standing.coming, &standing.ahead.coming}) {
      if (coming->valid()) coming->wait();
    }
  }
}

void Painter::Retire(Standing& standing) {
  for (std::future<Laid>* coming : {&standing.coming, &standing.ahead.coming}) {
    if (coming->valid()) retired_.push_back(std::move(*coming));
  }
}

// Out of the list's items that cover, those triangles that the camera draws between the near and
// far planes under any lens and turn; all at once, since scenery is merged in pieces whose edges
// meet. They are laid round the eye on a thread of their own, and then the triangles of the still
// meshes in view that the cover may leave out are picked there too, so that the pictures need
// only send them to the device.
std::future<Painter::Laid> Painter::CoverFrom(CoverJob job) {
  return std::async(std::launch::async, [job = std::move(job)]() mutable {
    GiveWayToPictures();
    return LayCover(std::move(job));
  });
}

Painter::CoverJob Painter::GatherCover(const DrawList& list, const Pass& pass, Vec3 eye,
                                       LayerMask drawn) {
  const Mat4& projection = list.view().projection();
  const float nearPlane = -projection(2, 3) / (projection(2, 2) + 1);
  const float farPlane = projection(2, 3) / (1 - projection(2, 2));
  CoverJob job{.eye = eye, .edges = coverEdges_};
  job.laid.cover =
      std::make_unique<EyeCover>(job.eye, kStandingEye, math::Max(kNearestCover, 4 * nearPlane),
                                 farPlane > 0 ? farPlane / 2 : INFINITY);
  for (const DrawList::Item& item : list.items()) {
    if (!item.mesh || !item.style.material->shader() || !drawn.Has(item.layer)) continue;
    const Mesh& mesh = *item.mesh;
    if (Occludes(item, pass)) {
      job.covers.push_back(
          {.copied = job.Copy(mesh),
           .matrix = item.matrix,
           .first = item.firstIndex,
           .end = item.indexCount > 0 ? item.firstIndex + item.indexCount : mesh.indices.size(),
           .backs = item.style.material->shader()->cull == Cull::Back});
      job.covering = job.covering | LayerMask::Of(item.layer);
    }
    GatherPicks(job, item, list.view(), pass);
  }
  return job;
}

// The meshes that the pictures draw the item from, as they will draw it.
void Painter::GatherPicks(CoverJob& job, const DrawList::Item& item, const View& view,
                          const Pass& pass) {
  const ShadowSplit* split = SplitByShadows(item, pass);
  const uint32_t first = item.firstIndex / 3;
  const uint32_t end = item.indexCount > 0 ? (item.firstIndex + item.indexCount) / 3
                                           : static_cast<uint32_t>(item.mesh->triangleCount());
  if (!split || split->litBefore[first] == split->litBefore[end]) {
    return GatherPick(job, item, view, pass, /*stillShadows=*/true);
  }
  DrawList::Item drawn = item;
  drawn.mesh = &split->lit;
  GatherPick(job, drawn, view, pass, /*stillShadows=*/false);
  if (end - first > split->litBefore[end] - split->litBefore[first]) {
    drawn.mesh = &split->shaded;
    GatherPick(job, drawn, view, pass, /*stillShadows=*/true);
  }
}

void Painter::GatherPick(CoverJob& job, const DrawList::Item& drawn, const View& view,
                         const Pass& pass, bool stillShadows) {
  const Shader* shader = drawn.style.material->shader().get();
  const Program* program = ProgramFor(drawn, pass, stillShadows);
  if (!program || !HidesFrom(drawn, view, *program, *shader)) return;
  const Mesh& mesh = *drawn.mesh;
  const auto [at, added] = job.laid.picked.try_emplace(mesh.revision().identity());
  if (!added) return;
  at->second = {.mesh = mesh.revision().watch(),
                .revision = mesh.revision().number(),
                .matrix = drawn.matrix,
                .backs = shader->cull == Cull::Back};
  job.picks.push_back({.copied = job.Copy(mesh),
                       .matrix = drawn.matrix,
                       .end = mesh.indices.size(),
                       .backs = at->second.backs});
  job.into.push_back(&at->second);
}

// On the cover's thread. The copies go as soon as the cover is laid and picked from, rather than
// with the answer.
Painter::Laid Painter::LayCover(CoverJob job) {
  std::vector<Vec3> corners;
  std::vector<bool> drawn;
  for (const CoverJob::Run& run : job.covers) {
    const CoverJob::Copied& mesh = job.copies[run.copied];
    const float handedness = Handedness(run.matrix);
    for (size_t i = run.first; i + 2 < run.end; i += 3) {
      for (size_t k = 0; k < 3; ++k) {
        corners.push_back(run.matrix.MultiplyPoint(mesh.positions[mesh.indices[i + k]]));
      }
      const Vec3* at = &corners[corners.size() - 3];
      const Vec3 normal = Cross(at[1] - at[0], at[2] - at[0]);
      const Vec3 towards = job.eye - at[0];
      drawn.push_back(!run.backs || Dot(normal, towards) * handedness >
                                        1e-3f * normal.length() * towards.length());
    }
  }
  // Found again only where the triangles differ in some bit of a corner.
  if (!job.edges || job.edges->corners.size() != corners.size() ||
      (!corners.empty() && std::memcmp(job.edges->corners.data(), corners.data(),
                                       corners.size() * sizeof(Vec3)) != 0)) {
    std::vector<int32_t> across = Neighbours(corners);
    job.edges = std::make_shared<const CoverEdges>(
        CoverEdges{.corners = std::move(corners), .across = std::move(across)});
  }
  job.laid.cover->Add(job.edges->corners, job.edges->across, drawn);
  job.laid.edges = std::move(job.edges);
  for (size_t at = 0; at < job.picks.size(); ++at) {
    const CoverJob::Run& run = job.picks[at];
    const CoverJob::Copied& mesh = job.copies[run.copied];
    PickFacing(mesh.positions, mesh.indices, run.matrix, job.eye, run.backs, job.laid.cover.get(),
               job.into[at]->picked.indices, job.into[at]->picked.before);
  }
  return std::move(job.laid);
}

bool Painter::Occludes(const DrawList::Item& item, const Pass& pass) {
  if (!item.mesh || !item.still || !item.depthTested || item.thinsOut || item.tint.a < 1 ||
      item.style.clip || item.mesh->deformations() > 0) {
    return false;
  }
  const Shader* shader = item.style.material->shader().get();
  if (!shader || shader->blend != Blend::Opaque || shader->blendOnce || !shader->depthWrite ||
      shader->depthTest != DepthTest::Visible || shader->cull == Cull::Front ||
      PassOf(item, *shader) != RenderPass::Opaque) {
    return false;
  }
  const Program* program = ProgramFor(item, pass);
  return program && (*program)[Uniform::Time] < 0;
}

void Painter::SetState(const Shader& shader, const DrawList::Item& item, const Pass& pass) {
  const Blend blend =
      shader.blend == Blend::Opaque && item.tint.a < 1 ? Blend::Alpha : shader.blend;
  SetBlend(blend);
  if (pass.masksSmoothing && !item.mesh) MaskSmoothing(blend);
  Switch(GL_CULL_FACE, shader.cull != Cull::None);
  glCullFace(shader.cull == Cull::Front ? GL_FRONT : GL_BACK);
  Switch(GL_DEPTH_TEST, item.depthTested && shader.depthTest != DepthTest::Always);
  glDepthFunc(shader.depthTest == DepthTest::Hidden ? GL_GREATER : GL_LEQUAL);
  glDepthMask(shader.depthWrite);
  Switch(GL_STENCIL_TEST, shader.blendOnce);
  const std::optional<Rect>& clip = item.style.clip;
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (clip) {
    SetArea(glScissor,
            {pass.clipOrigin + clip->min() * pass.clipScale, clip->size() * pass.clipScale});
  }
}

void Painter::SetProperties(const Program& program, const Material& material, GLuint mainTexture,
                            GLuint depthTexture) {
  int unit = kFirstMaterialUnit;
  for (const auto& [name, location, type] : program.properties()) {
    if (type == GL_SAMPLER_2D) {
      const bool given = mainTexture != 0 && name == Material::kMainTexture;
      const bool depth = depthTexture != 0 && name == Camera::kDepthTexture;
      BindTexture(location, unit++,
                  given   ? mainTexture
                  : depth ? depthTexture
                          : uploads_.TextureOf(material.GetTexture(name)));
    } else if (type == GL_FLOAT) {
      glUniform1f(location, material.GetFloat(name));
    } else if (type == GL_FLOAT_VEC4) {
      Set(location, material.GetVector(name));
    }
  }
}

void Painter::Issue(uint32_t firstIndex, size_t indexCount) {
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
  stats_.triangles += indexCount / 3;
  ++stats_.drawCalls;
  stats_[current_].triangles += indexCount / 3;
  ++stats_[current_].drawCalls;
  unflushedTriangles_ += indexCount / 3;
  if (unflushedTriangles_ < trianglesPerFlush_) return;
  unflushedTriangles_ = 0;
  glFlush();
}

bool Painter::Filter(const Surface& source, const Material& material, GLuint depthTexture) {
  if (!BeginFilter(source, material, depthTexture)) return false;
  Issue(0, screenTriangle_.indices.size());
  return true;
}

// The areas as quads in one draw: a software driver sets up a triangle over the whole surface
// once for each scissor, and only a quad for each area this way.
bool Painter::Filter(const Surface& source, const Material& material, std::span<const Rect> areas) {
  return BeginFilter(source, material, 0) && IssueAreas(areas);
}

bool Painter::LayOver(const Surface& picture, const Material& material, std::span<const Rect> areas,
                      bool masksSmoothing) {
  if (!BeginFilter(picture, material, 0)) return false;
  glEnable(GL_BLEND);
  if (masksSmoothing) {
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  return IssueAreas(areas);
}

bool Painter::IssueAreas(std::span<const Rect> areas) {
  if (areas.empty()) return true;
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const Vec2 origin(static_cast<float>(viewport[0]), static_cast<float>(viewport[1]));
  const Vec2 size(static_cast<float>(math::Max(viewport[2], 1)),
                  static_cast<float>(math::Max(viewport[3], 1)));
  const auto clip = [&](Vec2 pixel) {
    const Vec2 at = (pixel - origin) / size * 2.0f - Vec2::One();
    return Vec3(at.x, at.y, 0);
  };
  areaQuads_.positions.clear();
  areaQuads_.indices.clear();
  for (const Rect& area : areas) {
    const Vec3 low = clip(area.min());
    const Vec3 high = clip(area.max());
    areaQuads_.AddTriangle(low, Vec3(low.x, high.y, 0), high);
    areaQuads_.AddTriangle(low, high, Vec3(high.x, low.y, 0));
  }
  areaQuads_.MarkChanged();
  if (!uploads_.Bind(areaQuads_)) return false;
  Issue(0, areaQuads_.indices.size());
  return true;
}

bool Painter::BeginFilter(const Surface& source, const Material& material, GLuint depthTexture) {
  const Program* program =
      material.shader() ? programs_.Find(*material.shader(), material.keywords()) : nullptr;
  if (!program) return false;
  Enter(RenderPass::PostProcessing);
  glUseProgram(program->id());
  inUse_ = program;
  glUniform1f((*program)[Uniform::Time], Time::now());
  SetProperties(*program, material, source.texture(), depthTexture);
  for (GLenum test : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST}) {
    glDisable(test);
  }
  glDepthMask(GL_FALSE);
  uploads_.Bind(screenTriangle_);
  return true;
}

}  // namespace engine::gl
