/*
 * Draws the sun's casters into two maps and publishes each with the view to sample it by. The
 * still casters' map is kept between updates and drawn again when a fingerprint of its view, size
 * and casters changes. The moving casters' map is fitted round them and drawn at each update that
 * has some. Both keep a clear rim, so the published view is slightly wider than the drawn one.
 */
#include "engine/render/gl/sun_shadows.h"

#include <cmath>

namespace engine::gl {
namespace {

// The side of a map at each quality level.
constexpr int kStillSizes[] = {0, 1024, 1536, 1536};
constexpr int kMovingSizes[] = {0, 512, 1024, 1024};
// How far the shadows of moving casters may fall.
constexpr float kShadowReach = 12;
// The cells across a map in which its casters are looked for.
constexpr int kReachCells = 256;

// Multiplying before adding makes the order of the pieces count.
size_t Mix(size_t fingerprint, const void* bytes, size_t count) {
  const std::string_view text(static_cast<const char*>(bytes), count);
  return fingerprint * 31 + std::hash<std::string_view>()(text);
}

size_t Fingerprint(const DrawList& list, int size) {
  size_t fingerprint = Mix(size, &list.view().matrix(), sizeof(Mat4));
  for (const DrawList::Item& item : list.items()) {
    fingerprint = Mix(fingerprint + item.mesh->indices.size(), &item.matrix, sizeof(Mat4));
    fingerprint = Mix(fingerprint, &item.bounds, sizeof(Bounds));
  }
  return fingerprint;
}

void DrawMap(Painter& painter, const DrawList& list, std::optional<ShadowMap>& map, int size) {
  // A map is made anew only when its size changes; otherwise its texture is drawn over.
  if (!map || map->size() != size) map.emplace(size);
  map->Begin();
  // The rim stays clear, since it is repeated for all that lies outside the map.
  painter.Draw(list, {.viewport = Rect(0, 0, size, size).Expanded(-1),
                      .replacement = Shader::Find("shadow_depth"),
                      .counted = RenderPass::Shadows});
}

// Where on the map, seen through `view`, the list's triangles lie.
std::shared_ptr<const ShadowReach> ReachOf(const DrawList& list, const View& view) {
  auto reach = std::make_shared<ShadowReach>(kReachCells);
  const Mat4& toMap = view.matrix();
  for (const DrawList::Item& item : list.items()) {
    const Mesh& mesh = *item.mesh;
    const Mat4 matrix = toMap * item.matrix;
    const size_t end =
        item.indexCount > 0 ? item.firstIndex + item.indexCount : mesh.indices.size();
    // An index count of 0 stands for the rest of the mesh.
    for (size_t i = item.firstIndex; i + 2 < end; i += 3) {
      Vec2 least(INFINITY);
      Vec2 most(-INFINITY);
      for (size_t corner = 0; corner < 3; ++corner) {
        // There is no division by w, so this holds only for a view of parallel rays, where w stays
        // 1.
        const Vec2 at = (matrix * Vec4(mesh.positions[mesh.indices[i + corner]], 1)).xy();
        least = Min(least, at);
        most = Max(most, at);
      }
      // From -1 to 1 into the grid's 0 to 1: -0.5 becomes 0.25.
      reach->Mark(Rect::MinMax(least * 0.5f + Vec2(0.5f), most * 0.5f + Vec2(0.5f)));
    }
  }
  reach->Finish();
  return reach;
}

// The view that the whole map stands for, when `drawn` covers all of it but the rim.
View WithRim(const View& drawn, int size) {
  // At size 1024 the share is 1022/1024, which puts the edge of the drawn view one pixel inside
  // the map's. Depth keeps its scale.
  const float share = (size - 2.0f) / size;
  return {drawn.position(), drawn.rotation(), Mat4::Scale({share, share, 1}) * drawn.projection()};
}

}  // namespace

void SunShadows::Update(Painter& painter, const Ref<Environment>& environment,
                        const std::vector<DrawList::Item>& shown) {
  // Emptied first, so that an early return here or in either step below leaves nothing of the last
  // update.
  still_ = moving_ = {};
  if (Quality::level() == 0 || !environment || !environment->sun) return;
  const Quat sun = environment->sun->object()->rotation();
  UpdateStill(painter, View::Around({environment->shadowCenter, environment->shadowSize}, sun));
  UpdateMoving(painter, sun, shown);
}

void SunShadows::Forget() { *this = {}; }

void SunShadows::UpdateStill(Painter& painter, const View& view) {
  DrawList list(view);
  list.CollectStillCasters();
  // The kept map and its fingerprint stay as they are, ready if the same casters come back.
  if (list.items().empty()) return;
  const int size = kStillSizes[Quality::level()];
  const size_t fingerprint = Fingerprint(list, size);
  const View sampled = WithRim(view, size);
  // The exchange comes first so that the new fingerprint is stored even when there is no map yet.
  if (std::exchange(stillFingerprint_, fingerprint) != fingerprint || !stillMap_) {
    DrawMap(painter, list, stillMap_, size);
    // The reach is measured through the sampled view, rim included, so its cells match the places
    // at which the map is read.
    stillReach_ = ReachOf(list, sampled);
  }
  still_ = {stillMap_->texture(), sampled, stillReach_};
}

void SunShadows::UpdateMoving(Painter& painter, Quat sun,
                              const std::vector<DrawList::Item>& shown) {
  if (shown.empty()) return;
  const Mat4 toSun = Mat4::Rotate(sun.inverse());
  Bounds box = shown.front().bounds.Transformed(toSun);
  for (const DrawList::Item& item : shown) box.Include(item.bounds.Transformed(toSun));
  const Vec3 low = box.min();
  // Lengthened along the light only, to take in what the shadows fall on: depths of -3 to 5 become
  // -3 to 17.
  const Vec3 high = box.max() + Vec3(0, 0, kShadowReach);
  // The view sits at the origin, so the box's sides in the sun's axes serve directly as the planes
  // of the projection.
  DrawList list(View({}, sun, Mat4::Ortho(low.x, high.x, low.y, high.y, low.z, high.z)));
  for (const DrawList::Item& item : shown) list.AddMesh(item);
  const int size = kMovingSizes[Quality::level()];
  DrawMap(painter, list, movingMap_, size);
  moving_ = {movingMap_->texture(), WithRim(list.view(), size)};
}

}  // namespace engine::gl
