/*
 * Turns what sources and renderers submit into a list of items, with shared vertex and index
 * arrays for loose triangles. A group gives its items one sort key, so the stable sort keeps them
 * in the order they came; other meshes are keyed by their shader's queue and their own distance.
 * Sources must be collected before renderers, since an embedded renderer is skipped only by the
 * picture number already left on it. Sorting comes last.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

int pictureCount = 0;

// A local static is built on first use, so it is ready for registrations made during static
// initialisation.
std::vector<DrawList::Source>& Sources() {
  static std::vector<DrawList::Source> sources;
  return sources;
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  if (a && b) return a->Intersection(*b);
  return a ? a : b;
}

// A distance that is not a number would upset the sorting.
float DistanceAlong(const View& view, Vec3 point) {
  const float distance = Dot(point - view.position(), view.forward());
  return std::isnan(distance) ? 0 : distance;
}

bool DrawnBefore(const DrawList::Item& a, const DrawList::Item& b) {
  if (a.opaque != b.opaque) return a.opaque;
  if (a.opaque) return std::tie(a.queue, a.distance) < std::tie(b.queue, b.distance);
  // The distances are swapped, so that of two items at 9 and 5 the one at 9 is drawn first.
  return std::tie(a.sortingOrder, a.queue, b.distance) <
         std::tie(b.sortingOrder, b.queue, a.distance);
}

}  // namespace

bool DrawList::RegisterSource(Source source) {
  Sources().push_back(source);
  return true;
}

int DrawList::picture() { return pictureCount; }

void DrawList::BeginPicture() { ++pictureCount; }

DrawList::DrawList(const View& view, Ref<Camera> camera, float pixelScale)
    : view_(view), camera_(std::move(camera)), pixelScale_(pixelScale) {}

void DrawList::BeginGroup(int sortingOrder, Vec3 position, bool depthTested) {
  // Only the outermost group sets the key; inner ones just deepen the count.
  if (groupDepth_++ > 0) return;
  group_ = {sortingOrder, DistanceAlong(view_, position), depthTested, items_.size()};
}

void DrawList::EndGroup() { groupDepth_ = std::max(groupDepth_ - 1, 0); }

void DrawList::PlaceInGroup(Item& item) const {
  item.opaque = false;
  item.sortingOrder = group_.sortingOrder;
  item.queue = 0;
  item.distance = group_.distance;
  item.tint.a *= embedding_.alpha;
  item.style.clip = Intersect(item.style.clip, embedding_.clip);
}

DrawList::Item& DrawList::RunFor(const BatchStyle& style) {
  Item item{.firstIndex = static_cast<uint32_t>(indices_.size()),
            .style = style,
            .depthTested = group_.depthTested};
  if (!item.style.material) item.style.material = interfaceMaterial_;
  PlaceInGroup(item);
  // A run grows only while it is the group's last item, which keeps its indices in one unbroken
  // stretch. Styles are compared after the embedding has narrowed the clip.
  if (items_.size() > group_.firstItem) {
    Item& last = items_.back();
    if (!last.mesh && last.style == item.style && last.tint == item.tint) return last;
  }
  return items_.emplace_back(std::move(item));
}

void DrawList::AddTriangles(const BatchStyle& style, std::span<const BatchVertex> vertices,
                            std::span<const uint32_t> indices) {
  if (indices.empty()) return;
  // This comes before the indices are appended, as a new run takes its first index from the
  // array's present size.
  RunFor(style).indexCount += indices.size();
  const auto first = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // With 8 vertices stored before, index 2 becomes 10.
  for (uint32_t index : indices) indices_.push_back(first + index);
}

void DrawList::AddQuad(const BatchStyle& style, const std::array<BatchVertex, 4>& corners) {
  static constexpr uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
  AddTriangles(style, corners, kQuad);
}

void DrawList::Embed(Renderer& renderer, std::optional<Rect> clip, float alpha) {
  if (!renderer.activeAndEnabled()) return;
  renderer.embeddedInPicture_ = picture();
  const Embedding outer = std::exchange(embedding_, {clip, alpha});
  const int depth = groupDepth_;
  Guarded(&renderer, [&] { renderer.Submit(*this); });
  // Put back so that a group left open in Submit does not prolong the outer one.
  groupDepth_ = depth;
  embedding_ = outer;
}

void DrawList::AddMesh(Item item) {
  const Asset<Shader>& shader = item.style.material->shader();
  if (!shader || item.mesh->indices.empty() || item.tint.a <= 0) return;
  item.opaque = shader->blend == Blend::Opaque && item.tint.a >= 1;
  item.queue = shader->queue;
  item.distance = DistanceAlong(view_, item.bounds.center);
  // In a group the key set above gives way to the group's, and even a solid mesh counts as
  // see-through.
  if (groupDepth_ > 0) PlaceInGroup(item);
  items_.push_back(std::move(item));
}

void DrawList::CollectSources() {
  for (Source source : Sources()) {
    Guarded(nullptr, [&] { source(*this); });
    groupDepth_ = 0;
  }
}

void DrawList::CollectRenderers(LayerMask layers) {
  // By index, since loading something on demand may enable further renderers.
  for (size_t i = 0; i < Renderer::all().size(); ++i) {
    Renderer* renderer = Renderer::all()[i].get();
    if (!renderer || renderer->embeddedInPicture_ == picture()) continue;
    if (!layers.Has(renderer->object()->layer())) continue;
    Guarded(renderer, [&] {
      if (view_.Sees(renderer->bounds())) renderer->Submit(*this);
    });
    groupDepth_ = 0;
  }
}

void DrawList::CollectStillCasters() {
  for (const Ref<Renderer>& renderer : Renderer::all()) {
    if (renderer->castsStillShadow() && view_.Sees(renderer->bounds())) renderer->Submit(*this);
  }
  // This filters the whole list, including items added before the call.
  std::erase_if(items_, [](const Item& item) { return !item.opaque; });
}

void DrawList::Sort() { std::ranges::stable_sort(items_, DrawnBefore); }

}  // namespace engine
