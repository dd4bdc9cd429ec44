#include "engine/render/portrait.h"

#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// The picture is drawn this many times too large and scaled down, which smooths its edges.
constexpr int kOversampling = 3;
// A large one would take too long at that.
constexpr int kLargeOversampling = 2;
constexpr int kLargeSide = 1024;
constexpr float kLargestSide = 1536;
// The viewer's distance, in radii of the model: far enough to keep its proportions.
constexpr float kDistance = 5;
constexpr float kMargin = 1.06f;

std::vector<Ref<Renderer>> VisibleRenderers(const SceneObject& model) {
  std::vector<Ref<Renderer>> renderers = model.ComponentsInChildren<Renderer>();
  std::erase_if(renderers, [](const Ref<Renderer>& each) { return !each->enabled(); });
  return renderers;
}

DrawList ListOf(const std::vector<Ref<Renderer>>& renderers, const View& view) {
  DrawList list(view, {}, kOversampling);
  for (const Ref<Renderer>& renderer : renderers) renderer->Submit(list);
  list.Sort();
  return list;
}

// Where every vertex of the list lies, as slopes from the viewer's axis.
Rect Outline(const DrawList& list, Vec3 eye, Quat rotation) {
  Vec2 low(math::kMaxFloat);
  Vec2 high(-math::kMaxFloat);
  const auto include = [&](Vec3 point) {
    const Vec3 seen = rotation.inverse() * (point - eye);
    low = Min(low, seen.xy() / seen.z);
    high = Max(high, seen.xy() / seen.z);
  };
  for (const DrawList::Item& item : list.items()) {
    if (!item.mesh) continue;
    for (const Vec3& point : item.mesh->positions) include(item.matrix.MultiplyPoint(point));
  }
  for (const BatchVertex& vertex : list.vertices()) include(vertex.position);
  return low.x < high.x ? Rect::MinMax(low, high) : Rect(-1, -1, 2, 2);
}

View Framing(const SceneObject& model, const std::vector<Ref<Renderer>>& renderers,
             const PortraitSetup& setup) {
  Bounds box = renderers.front()->bounds();
  for (const Ref<Renderer>& renderer : renderers) box.Include(renderer->bounds());
  const float radius = math::Max(box.extents.length(), 0.001f);
  const Quat rotation = model.rotation() * Quat::Euler(setup.pitch, setup.yaw + 180, setup.roll);
  const float aspect = setup.size.x / setup.size.y;
  if (setup.span > 0) {
    const float distance = kDistance * setup.span;
    const Vec2 half = Vec2(aspect, 1) * (setup.span / 2);
    return {model.position() - rotation * Vec3(0, 0, distance), rotation,
            Mat4::Ortho(-half.x, half.x, -half.y, half.y, distance - setup.span,
                        distance + setup.span)};
  }
  const Vec3 eye = box.center - rotation * Vec3(0, 0, kDistance * radius);

  const Rect outline = Outline(ListOf(renderers, View::Around(box, rotation)), eye, rotation);
  Vec2 middle = outline.center();
  if (const Ref<SceneObject> focus = model.FindDescendant(setup.focus)) {
    const Vec3 seen = rotation.inverse() * (focus->position() - eye);
    middle = seen.xy() / seen.z;
  }
  const float slope = math::Max(outline.height, outline.width / aspect) / 2 * kMargin / setup.zoom;
  Mat4 projection = Mat4::Perspective(2 * std::atan(slope) * math::kRadToDeg, aspect,
                                      (kDistance - 2) * radius, (kDistance + 2) * radius);
  projection(0, 2) = -middle.x * projection(0, 0);
  projection(1, 2) = -middle.y * projection(1, 1);
  return {eye, rotation, projection};
}

void Shrink(const Snapshot& large, Texture& texture) {
  const int factor = large.width / texture.width();
  const std::span<uint8_t> pixels = texture.EditPixels();
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; x < texture.width(); ++x) {
      std::array<int, 4> sum = {};
      for (int i = 0; i < factor * factor; ++i) {
        const int row = y * factor + i / factor;
        const uint8_t* sample = &large.pixels[4 * (row * large.width + x * factor + i % factor)];
        for (int channel = 0; channel < 3; ++channel) sum[channel] += sample[channel] * sample[3];
        sum[3] += sample[3];
      }
      if (sum[3] == 0) continue;
      uint8_t* pixel = &pixels[4 * (y * texture.width() + x)];
      for (int channel = 0; channel < 3; ++channel) pixel[channel] = sum[channel] / sum[3];
      pixel[3] = sum[3] / (factor * factor);
    }
  }
}

void Paint(const SceneObject& model, const PortraitSetup& setup, Texture& texture) {
  const std::vector<Ref<Renderer>> renderers = VisibleRenderers(model);
  if (renderers.empty()) return;
  DrawList::BeginPicture();
  const View view = Framing(model, renderers, setup);
  const int factor = texture.height() > kLargeSide ? kLargeOversampling : kOversampling;
  Shrink(Display::DrawApart(ListOf(renderers, view), Lighting::Studio(view.rotation()),
                            texture.width() * factor, texture.height() * factor),
         texture);
}

template <class F>
Asset<Texture> LazyPortrait(PortraitSetup setup, F findModel) {
  setup.size = Min(Max(setup.size, Vec2::One()), Vec2(kLargestSide));
  Asset<Texture> portrait = Texture::Painted(math::RoundToInt(setup.size.x),
                                             math::RoundToInt(setup.size.y), [=](Texture& texture) {
                                               if (const Ref<SceneObject> model = findModel())
                                                 Paint(*model, setup, texture);
                                             });
  portrait->mipmaps = setup.span == 0;
  return portrait;
}

}  // namespace

void PortraitSetup::Describe(Type<PortraitSetup>& type) {
  type.Field("size", &PortraitSetup::size)
      .Field("yaw", &PortraitSetup::yaw)
      .Field("pitch", &PortraitSetup::pitch)
      .Field("roll", &PortraitSetup::roll)
      .Field("zoom", &PortraitSetup::zoom)
      .Field("focus", &PortraitSetup::focus)
      .Field("span", &PortraitSetup::span);
}

Asset<Texture> Portrait(const Ref<SceneObject>& model, const PortraitSetup& setup) {
  return LazyPortrait(setup, [model] { return model; });
}

Asset<Texture> Portrait(std::string_view templatePath, const PortraitSetup& setup) {
  return LazyPortrait(setup, [path = std::string(templatePath)] {
    const Ref<SceneObject> model = Resources::Template(path);
    if (!model) Log::Error("there is no template '{0}' to make a portrait of", path);
    return model;
  });
}

}  // namespace engine
