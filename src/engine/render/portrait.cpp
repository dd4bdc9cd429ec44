#include "engine/render/portrait.h"

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// The picture is drawn this many times too large and scaled down, which smooths its edges. Three
// times would cost more than twice as much, and look the same once the picture is on the screen.
constexpr int kOversampling = 2;
constexpr float kLargestSide = 1536;
// The viewer's distance, in radii of the model: far enough to keep its proportions.
constexpr float kDistance = 5;
constexpr float kMargin = 1.06f;
// A portrait is drawn in bands of rows of about this many drawn pixels, so that drawing a large one
// needs no surface of its whole size; an animal's icon takes one.
constexpr int kBandPixels = 1 << 18;
// A picture of no more bands than this draws the whole model for each.
constexpr int kBandsDrawnWhole = 2;
// Painted ahead, a band is drawn a piece of its rows at a time, cut to them, so that a part costs a
// frame little: a software driver's time goes mostly to the pixels. The first piece has about this
// many drawn pixels, and the next as many rows as the time that the part is given allows, at what
// the pieces before took a row. Painted at once, a band is drawn whole, which costs less in all;
// the pixels are the same either way.
constexpr int kPiecePixels = 1 << 14;

std::vector<Ref<Renderer>> VisibleRenderers(const SceneObject& model) {
  std::vector<Ref<Renderer>> renderers = model.ComponentsInChildren<Renderer>();
  std::erase_if(renderers, [](const Ref<Renderer>& each) { return !each->enabled(); });
  return renderers;
}

DrawList ListOf(const std::vector<Ref<Renderer>>& renderers, const View& view) {
  DrawList list(view, {}, kOversampling);
  for (const Ref<Renderer>& renderer : renderers) {
    if (view.Sees(renderer->bounds())) renderer->Submit(list);
  }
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

// The same view narrowed to the rows from `first` to `end` of a picture `rows` high, counted from
// the bottom.
View Band(const View& whole, int first, int end, int rows) {
  Mat4 narrow = Mat4::Identity();
  const float height = static_cast<float>(end - first);
  narrow(1, 1) = static_cast<float>(rows) / height;
  narrow(1, 3) = static_cast<float>(rows - first - end) / height;
  return {whole.position(), whole.rotation(), narrow * whole.projection()};
}

// Averages each square of `factor` x `factor` drawn pixels, weighted by their cover, into rows of
// `pixels` from `firstRow` on.
void Shrink(const Snapshot& large, int factor, std::span<uint8_t> pixels, int width, int firstRow) {
  const int rows = large.height / factor;
  for (int y = 0; y < rows; ++y) {
    uint8_t* pixel = &pixels[4 * static_cast<size_t>((firstRow + y) * width)];
    for (int x = 0; x < width; ++x, pixel += 4) {
      std::array<int, 4> sum = {};
      for (int row = y * factor; row < (y + 1) * factor; ++row) {
        const uint8_t* sample =
            &large.pixels[4 * static_cast<size_t>(row * large.width + x * factor)];
        for (int i = 0; i < factor; ++i, sample += 4) {
          for (int channel = 0; channel < 3; ++channel) sum[channel] += sample[channel] * sample[3];
          sum[3] += sample[3];
        }
      }
      if (sum[3] == 0) continue;
      for (int channel = 0; channel < 3; ++channel) pixel[channel] = sum[channel] / sum[3];
      pixel[3] = sum[3] / (factor * factor);
    }
  }
}

// A mesh whose triangles are sorted by the lowest row of the picture that they reach, with those
// taller than a band before all others, so that a band, or a piece of one, draws only the
// triangles that can reach it.
struct BandedMesh {
  Mesh mesh;
  int tall = 0;
  // The lowest row of each of the other triangles, in their order, and how many rows the tallest
  // of them spans.
  std::vector<float> lowest;
  float reach = 0;
};

BandedMesh Banded(const DrawList::Item& item, const View& view, int rows, int bandRows) {
  const Mesh& source = *item.mesh;
  const size_t count = item.indexCount > 0 ? item.indexCount / 3 : source.indices.size() / 3;
  struct Triangle {
    float low;
    float high;
    size_t first;
  };
  std::vector<Triangle> triangles;
  triangles.reserve(count);
  const Mat4 toClip = view.matrix() * item.matrix;
  // A corner behind the viewer could reach any row.
  const auto rowOf = [&](uint32_t index) {
    const Vec4 clip = toClip * Vec4(source.positions[index], 1);
    return clip.w > 0 ? (clip.y / clip.w + 1) / 2 * static_cast<float>(rows) : math::kMaxFloat;
  };
  for (size_t i = 0; i < count; ++i) {
    const size_t first = item.firstIndex + 3 * i;
    const float a = rowOf(source.indices[first]);
    const float b = rowOf(source.indices[first + 1]);
    const float c = rowOf(source.indices[first + 2]);
    const bool anywhere = std::max({a, b, c}) == math::kMaxFloat;
    triangles.push_back(
        {anywhere ? -math::kMaxFloat : std::min({a, b, c}), std::max({a, b, c}), first});
  }
  const auto tall = [bandRows](const Triangle& each) { return each.high - each.low > bandRows; };
  const auto small = std::ranges::stable_partition(triangles, tall);
  std::ranges::stable_sort(small, {}, &Triangle::low);

  BandedMesh banded{source, static_cast<int>(small.begin() - triangles.begin()), {}};
  banded.mesh.indices.clear();
  for (const Triangle& each : triangles) {
    for (size_t corner = 0; corner < 3; ++corner)
      banded.mesh.indices.push_back(source.indices[each.first + corner]);
  }
  for (const Triangle& each : small) {
    banded.lowest.push_back(each.low);
    banded.reach = std::max(banded.reach, each.high - each.low);
  }
  return banded;
}

// A portrait on its way: the model is found first, and then the picture is drawn a band of rows at
// a time, each into a small surface, which keeps the memory that drawing it takes small; painted
// ahead, a band is drawn a piece of its rows at a time. The parts of a template's portrait may be
// painted in different frames, since nothing moves a template; a live model's are painted
// together, so that it is seen as it stood at one moment.
class Painting {
 public:
  using Finder = std::function<Ref<SceneObject>()>;
  // Starts making the model elsewhere, and answers whether it is made.
  using Preparer = std::function<bool()>;

  Painting(const PortraitSetup& setup, Finder findModel, Preparer prepare = {})
      : setup_(setup), findModel_(std::move(findModel)), prepare_(std::move(prepare)) {}

  // Paints a part of the picture into the texture's pixels, or all of it when it is needed now,
  // and answers whether the picture is finished. Painted ahead, its parts are: making its model,
  // which other threads do; finding and framing it; and each piece of each band.
  bool Step(Texture& texture, bool first) {
    const bool ahead = prepare_ && !texture.neededNow();
    if (first) begun_ = false;
    if (!begun_ || !Standing()) {
      if (ahead && !prepare_()) {
        texture.Wait();
        return false;
      }
      // A model that went away between two bands is found again, and drawn from the start.
      const bool restart = begun_;
      if (!Begin(texture)) return true;
      if (restart) std::ranges::fill(texture.EditPixels(), 0);
      // A small picture is framed and drawn in one part, a large one's bands come after.
      if (ahead && bands_ > kBandsDrawnWhole) return false;
    }
    do {
      PaintPiece(texture.width(), texture.height(), ahead ? PieceRows(texture) : bandRows_,
                 texture.EditPixels());
    } while (!ahead && next_ < bands_);
    if (next_ < bands_) return false;
    renderers_ = {};
    items_ = {};
    return true;
  }

 private:
  // Finds and frames the model; false if there is nothing to draw.
  bool Begin(const Texture& texture) {
    begun_ = true;
    renderers_ = {};
    items_ = {};
    model_ = findModel_();
    const Ref<SceneObject> drawn = PartOf(model_);
    if (drawn) renderers_ = VisibleRenderers(*drawn);
    if (renderers_.empty()) return false;
    DrawList::BeginPicture();
    view_ = Framing(*model_, renderers_, setup_);
    const int height = texture.height();
    bandRows_ =
        std::clamp(kBandPixels / (texture.width() * kOversampling * kOversampling), 1, height);
    bands_ = (height + bandRows_ - 1) / bandRows_;
    firstPieceRows_ =
        std::clamp(kPiecePixels / (texture.width() * kOversampling * kOversampling), 1, bandRows_);
    rowMilliseconds_ = 0;
    next_ = 0;
    piece_ = 0;
    if (bands_ > kBandsDrawnWhole) SortTriangles(height);
    return true;
  }

  // Whether what the bands before were drawn from is all still there.
  bool Standing() const {
    return model_ && std::ranges::all_of(renderers_, [](const Ref<Renderer>& each) {
             return static_cast<bool>(each);
           });
  }

 private:
  Ref<SceneObject> PartOf(const Ref<SceneObject>& model) const {
    if (!model || setup_.part.empty()) return model;
    const Ref<SceneObject> part = model->FindDescendant(setup_.part);
    if (!part)
      Log::Error("a portrait of {0} asks for its part '{1}', which it lacks", model->name(),
                 setup_.part);
    return part;
  }

  // For a picture of many bands, which would otherwise each take on every triangle.
  void SortTriangles(int height) {
    const DrawList whole = ListOf(renderers_, *view_);
    // Loose triangles cannot be split.
    if (!whole.vertices().empty()) return;
    for (const DrawList::Item& item : whole.items()) {
      auto banded = item.opaque
                        ? std::make_shared<BandedMesh>(Banded(item, *view_, height * kOversampling,
                                                              bandRows_ * kOversampling))
                        : nullptr;
      items_.emplace_back(item, std::move(banded));
    }
  }

  // Only what can reach the band, from rows `first` to `end` of the drawn picture.
  DrawList BandList(const View& band, int first, int end) const {
    if (items_.empty()) return ListOf(renderers_, band);
    DrawList list(band, {}, kOversampling);
    for (const auto& [item, banded] : items_) {
      if (!banded) {
        list.AddMesh(item);
        continue;
      }
      DrawList::Item part = item;
      part.mesh = &banded->mesh;
      if (banded->tall > 0) {
        part.firstIndex = 0;
        part.indexCount = 3 * banded->tall;
        list.AddMesh(part);
      }
      const float reach = banded->reach + 1;
      const auto from = std::ranges::lower_bound(banded->lowest, static_cast<float>(first) - reach);
      const auto to = std::ranges::lower_bound(banded->lowest, static_cast<float>(end) + 1);
      if (to <= from) continue;
      part.firstIndex = 3 * (banded->tall + static_cast<uint32_t>(from - banded->lowest.begin()));
      part.indexCount = 3 * static_cast<uint32_t>(to - from);
      list.AddMesh(part);
    }
    list.Sort();
    return list;
  }

  // How many rows the next piece painted ahead draws.
  int PieceRows(const Texture& texture) const {
    if (rowMilliseconds_ <= 0 || texture.partMilliseconds() <= 0) return firstPieceRows_;
    const double rows = texture.partMilliseconds() / rowMilliseconds_;
    return static_cast<int>(std::clamp(rows, 1.0, static_cast<double>(bandRows_)));
  }

  // At most `rows` more rows of the band to draw next, seen as the whole band is, with only the
  // triangles that can reach them.
  void PaintPiece(int width, int height, int rows, std::span<uint8_t> pixels) {
    const auto began = std::chrono::steady_clock::now();
    const int first = next_ * bandRows_;
    const int end = std::min(first + bandRows_, height);
    const int from = first + piece_;
    const int to = std::min(from + rows, end);
    DrawList::BeginPicture();
    const View view = Band(*view_, first, end, height);
    const Snapshot large = Display::DrawApart(
        BandList(view, from * kOversampling, to * kOversampling), Lighting::Studio(view.rotation()),
        width * kOversampling, (end - first) * kOversampling, (from - first) * kOversampling,
        (to - from) * kOversampling);
    Shrink(large, kOversampling, pixels, width, from);
    rowMilliseconds_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
            .count() /
        (to - from);
    piece_ = to - first;
    if (to < end) return;
    piece_ = 0;
    ++next_;
  }

  PortraitSetup setup_;
  Finder findModel_;
  Preparer prepare_;
  bool begun_ = false;
  Ref<SceneObject> model_;
  std::vector<Ref<Renderer>> renderers_;
  std::optional<View> view_;
  int bandRows_ = 1;
  int bands_ = 0;
  int firstPieceRows_ = 1;
  // What the last piece took a row.
  double rowMilliseconds_ = 0;
  // The band to draw next, and the rows of it drawn so far.
  int next_ = 0;
  int piece_ = 0;
  // What the whole picture draws, each opaque mesh with its triangles sorted, once there are many
  // bands.
  std::vector<std::pair<DrawList::Item, std::shared_ptr<BandedMesh>>> items_;
};

Asset<Texture> LazyPortrait(PortraitSetup setup, Painting::Finder findModel,
                            Painting::Preparer prepare = {}) {
  setup.size = Min(Max(setup.size, Vec2::One()), Vec2(kLargestSide));
  auto painting = std::make_shared<Painting>(setup, std::move(findModel), std::move(prepare));
  Asset<Texture> portrait = Texture::PaintedInSteps(
      math::RoundToInt(setup.size.x), math::RoundToInt(setup.size.y),
      [painting](Texture& texture, bool first) { return painting->Step(texture, first); });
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
      .Field("part", &PortraitSetup::part)
      .Field("span", &PortraitSetup::span);
}

Asset<Texture> Portrait(const Ref<SceneObject>& model, const PortraitSetup& setup) {
  return LazyPortrait(setup, [model] { return model; });
}

Asset<Texture> Portrait(std::string_view templatePath, const PortraitSetup& setup) {
  const std::string path(templatePath);
  return LazyPortrait(
      setup,
      [path] {
        const Ref<SceneObject> model = Resources::Template(path);
        if (!model) Log::Error("there is no template '{0}' to make a portrait of", path);
        return model;
      },
      [path] { return Resources::PrepareTemplate(path); });
}

}  // namespace engine
