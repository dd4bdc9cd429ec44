/*
 * Makes textures from drawings, cube map faces, render targets or painters, and keeps their pixels
 * and a record of which rows changed. A painter runs when pixels are first asked for, at once
 * through Pixels or a step at a time through PaintStep, and can run again after ReleasePixels has
 * let them go. Once a picture is painted, a change from outside its painter drops the painter,
 * which could not bring that change back. Writes advance the revision, except during a repaint,
 * and ChangedSince compares it row by row.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/codec.h"
#include "engine/assets/content.h"
#include "engine/assets/resources.h"
#include "engine/render/cube_map.h"
#include "engine/render/svg.h"

namespace engine {
namespace {

constexpr int kLargestSide = 4096;

// A face of a cube map, so that materials can show what it saw. Faces are named by their axis.
Asset<Texture> CubeMapFace(const DataNode& cube, const DataNode& face) {
  // The order must match CubeMap::Face, as the index found is cast to it: "-y" gives face 3.
  static constexpr std::array<std::string_view, CubeMap::kFaces> kNames = {"+x", "-x", "+y",
                                                                           "-y", "+z", "-z"};
  const auto* named = std::ranges::find(kNames, face.text());
  if (named == kNames.end()) face.Fail("a face is one of +x, -x, +y, -y, +z and -z");
  const Asset<CubeMap> map = Resources::Load<CubeMap>(cube.text());
  if (!map) cube.Fail("there is no cube map '" + cube.text() + "'");
  return map->face(static_cast<CubeMap::Face>(named - kNames.begin()));
}

}  // namespace

Asset<Texture> Texture::Load(std::string_view path) {
  // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is the name.
  const std::string name(path.substr(path.rfind('/') + 1));
  if (const std::string svg = "textures/" + std::string(path) + ".svg"; Content::Exists(svg)) {
    // The 1 by 1 size only stands in until the first painting, when PaintSvg resizes the texture
    // to the drawing's own size.
    Asset<Texture> texture = Painted(1, 1, [svg](Texture& texture) { PaintSvg(svg, texture); });
    texture->name_ = name;
    return texture;
  }
  const std::optional<DataNode> data = Content::Yaml("textures", path);
  if (!data) return {};
  data->AllowOnly({"renderTarget", "cubeMap", "face"});
  if (const DataNode cube = (*data)["cubeMap"]) return CubeMapFace(cube, data->Require("face"));
  const DataNode node = data->Require("renderTarget");
  const auto [width, height] = node.As<std::array<int, 2>>();
  if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
    node.Fail("a side must be from 1 to " + std::to_string(kLargestSide) + " pixels");
  }
  Asset<Texture> target = RenderTarget(width, height);
  target->name_ = name;
  return target;
}

int64_t Texture::MeasureBytes() {
  // A painter may change the size, so it has to run once before the size can be trusted. After
  // that the size outlasts the pixels and nothing is repainted.
  if (!renderTarget_ && !painted_) Pixels();
  const int64_t bytes = int64_t{width_} * height_ * bytesPerPixel();
  // Each mipmap has a quarter of the pixels of the one before, and 1/4 + 1/16 + ... comes to a
  // third: 262144 bytes become 349525.
  return mipmaps ? bytes + bytes / 3 : bytes;
}

Asset<Texture> Texture::Painted(int width, int height, Painter painter) {
  return PaintedInSteps(width, height, [painter = std::move(painter)](Texture& texture, bool) {
    painter(texture);
    return true;
  });
}

Asset<Texture> Texture::PaintedInSteps(int width, int height, Steps steps) {
  Asset<Texture> texture = MakeAsset<Texture>(width, height);
  texture->painter_ = std::move(steps);
  return texture;
}

Asset<Texture> Texture::RenderTarget(int width, int height) {
  Asset<Texture> texture = MakeAsset<Texture>(width, height);
  texture->renderTarget_ = true;
  return texture;
}

Texture::Texture(int width, int height, PixelFormat format) : format_(format) {
  Resize(width, height);
}

std::span<const uint8_t> Texture::Pixels() {
  // A painter that writes to its texture comes back here through SetRegion or EditPixels. Without
  // the check of `painting_` the loop would never end, as PaintStep returns false during a step.
  if (painter_ && !held_ && !painting_) {
    neededNow_ = true;
    while (!PaintStep()) {
    }
    neededNow_ = false;
  }
  pixels_.resize(static_cast<size_t>(width_) * height_ * bytesPerPixel());
  return pixels_;
}

bool Texture::PaintStep(double milliseconds) {
  if (!painter_ || held_) return true;
  if (painting_) return false;
  waiting_ = false;
  partMilliseconds_ = milliseconds;
  const bool first = !partway_;
  // Taken before the first step changes anything, so that finishing or abandoning can compare with
  // or return to the earlier state.
  if (first) partway_ = Partway{painted_, width_, height_, rowRevisions_};
  pixels_.resize(static_cast<size_t>(width_) * height_ * bytesPerPixel());
  // Painted again, at the size it had, it is the same picture as the one that the device and
  // whoever measured it hold: it keeps its revision, so that none of them takes it for a new one
  // and lets its pixels go again to be painted once more.
  repainting_ = partway_->again;
  painted_ = painting_ = true;
  bool finished = true;
  Guarded(nullptr, [&] { finished = painter_(*this, first); });
  painting_ = false;
  repainting_ = false;
  // A painter that fails has painted all it will.
  if (!finished && painter_) return false;
  held_ = true;
  const Partway began = *std::exchange(partway_, std::nullopt);
  // The painter's writes marked rows as changed, so a repaint at the same size puts the old marks
  // back. At another size the revision, held still until now, has to advance, and without marks
  // every row counts as changed.
  if (began.again && width_ == began.width && height_ == began.height) {
    rowRevisions_ = began.rows;
  } else if (began.again) {
    revision_.Advance();
    rowRevisions_.clear();
  }
  pixels_.resize(static_cast<size_t>(width_) * height_ * bytesPerPixel());
  return true;
}

void Texture::AbandonPainting() {
  if (!partway_ || painting_) return;
  const Partway began = *std::exchange(partway_, std::nullopt);
  painted_ = began.again;
  pixels_ = {};
  if (began.again) {
    width_ = began.width;
    height_ = began.height;
    rowRevisions_ = began.rows;
  }
}

std::span<uint8_t> Texture::EditPixels() {
  // The pixels are painted before the painter is dropped, so that the caller edits the finished
  // picture. All rows are then marked, since the caller may write to any of them.
  Pixels();
  if (!painting_) painter_ = nullptr;
  Advance();
  rowRevisions_.assign(height_, revision_.number());
  return pixels_;
}

namespace {

std::vector<Texture::PixelReader>& PixelReaders() {
  static std::vector<Texture::PixelReader> readers;
  return readers;
}

}  // namespace

bool Texture::ReadBeforeLettingGo(PixelReader reader) {
  PixelReaders().push_back(reader);
  return true;
}

void Texture::ReleasePixels() {
  if (!painter_ || !held_ || painting_) return;
  if (pixels_.size() == static_cast<size_t>(width_) * height_ * bytesPerPixel()) {
    for (const PixelReader reader : PixelReaders()) reader(*this, pixels_);
  }
  held_ = false;
  pixels_ = {};
}

void Texture::SetRegion(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
  const size_t rowBytes = static_cast<size_t>(width) * bytesPerPixel();
  if (std::min({x, y, width, height}) < 0 || x + width > width_ || y + height > height_ ||
      pixels.size() < rowBytes * height) {
    throw std::out_of_range("the region does not fit the texture");
  }
  Pixels();
  if (!painting_) painter_ = nullptr;
  Advance();
  // After a Resize there are no marks, so every row gets the new number; otherwise only the
  // region's rows do. With four rows at 5 and a new revision 7, writing rows 1 and 2 leaves 5, 7,
  // 7, 5.
  rowRevisions_.resize(height_, revision_.number());
  std::fill_n(rowRevisions_.begin() + y, height, revision_.number());
  for (int row = 0; row < height; ++row) {
    std::ranges::copy(pixels.subspan(row * rowBytes, rowBytes),
                      pixels_.begin() + ((y + row) * width_ + x) * bytesPerPixel());
  }
}

Texture::Rows Texture::ChangedSince(int revision) const {
  if (rowRevisions_.size() != static_cast<size_t>(height_)) return {0, height_};
  const auto changed = [revision](int each) { return each > revision; };
  const auto first = std::ranges::find_if(rowRevisions_, changed);
  if (first == rowRevisions_.end()) return {};
  const auto last = std::ranges::find_if(rowRevisions_.rbegin(), rowRevisions_.rend(), changed);
  // One range from the first changed row to just past the last, with unchanged rows between them
  // included: for marks 5, 7, 5, 7, 5 and revision 5 it is 1 to 4.
  return {static_cast<int>(first - rowRevisions_.begin()),
          static_cast<int>(rowRevisions_.rend() - last)};
}

void Texture::Resize(int width, int height) {
  // Before its first painting a texture keeps its painter, which then starts from the new size.
  if (painted_ && !painting_) {
    painter_ = nullptr;
    partway_.reset();
  }
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  pixels_.clear();
  Advance();
  rowRevisions_.clear();
}

void Texture::Advance() {
  if (!repainting_) revision_.Advance();
}

}  // namespace engine
