/*
 * Loads sprites from SVG drawings or YAML descriptions and supplies their textures. A drawing
 * keeps only its file's path and size, and TextureAt makes a texture for each scale step asked
 * for; a sprite made from a texture returns that one at any scale. SpriteAtlas turns short names
 * into paths and leaves the loading to Resources.
 */
#include "engine/ui/sprite.h"

#include <cmath>

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/portrait.h"
#include "engine/render/svg.h"

namespace engine {
namespace {

constexpr float kLongestTextureSide = 2048;
// Textures are made in steps of a quarter octave, so that near sizes share one.
constexpr float kScaleStepsPerOctave = 4;

// The numbers in an attribute of the drawing's outermost element.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute) {
  const size_t start = std::min(svg.find("<svg"), svg.size());
  const std::string element = Replace(svg.substr(start, svg.find('>', start) - start), "\n", " ");
  // The space before the name keeps "width" from matching inside "stroke-width". A missing
  // attribute gives an empty list.
  const std::vector<std::string> sides = Split(element, Format(" {0}=\"", attribute));
  std::vector<float> numbers;
  if (sides.size() < 2) return numbers;
  for (const std::string& word : SplitNonEmpty(Split(sides[1], '"')[0], ' ')) {
    if (const std::optional<float> number = ParseFloat(word)) numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

Asset<Sprite> Sprite::Load(std::string_view path) {
  const std::string name(path.substr(path.rfind('/') + 1));
  const std::string file = Format("sprites/{0}.svg", path);
  std::optional<std::string> svg = Content::Read(file);
  if (!svg) {
    const std::optional<DataNode> data = Content::ExtendedYaml("sprites", path);
    // Data with these keys describes an atlas, so there is no sprite here.
    if (!data || data->Has("folder") || data->Has("sprites")) return {};
    Asset<Sprite> sprite = FromData(*data);
    sprite->name_ = name;
    return sprite;
  }

  const std::vector<float> box = RootNumbers(*svg, "viewBox");
  const std::vector<float> width = RootNumbers(*svg, "width");
  const std::vector<float> height = RootNumbers(*svg, "height");
  const std::vector<float> slice = RootNumbers(*svg, "data-slice");
  auto sprite = MakeAsset<Sprite>();
  if (box.size() == 4) sprite->size_ = {box[2], box[3]};
  // The width and height, when both are given, win over the viewBox.
  if (!width.empty() && !height.empty()) sprite->size_ = {width[0], height[0]};
  // The closing tag is looked for so that a file cut short fails here and not when it is painted.
  if (sprite->size_.x < 1 || sprite->size_.y < 1 || !Contains(*svg, "</svg>")) {
    throw ContentError(SourceLocation::In(file), "not a whole SVG drawing with a size");
  }
  if (slice.size() == 4) sprite->border_ = {slice[0], slice[1], slice[2], slice[3]};
  sprite->name_ = name;
  sprite->file_ = file;
  return sprite;
}

Asset<Sprite> Sprite::FromData(const DataNode& data) {
  // A copy, so that Load can name it without renaming the sprite it stands for.
  if (data.Has("same")) return MakeAsset<Sprite>(*data["same"].As<Asset<Sprite>>());
  const std::string model = data.Require("portrait").text();
  if (!Content::Exists(Format("templates/{0}.yaml", model))) {
    data["portrait"].Fail(Format("there is no template '{0}'", model));
  }
  const auto setup = data.Without("portrait").As<PortraitSetup>();
  Asset<Sprite> sprite = FromTexture(Portrait(model, setup));
  // Replaces the size in pixels that FromTexture took from the portrait's texture.
  sprite->size_ = setup.size;
  return sprite;
}

Asset<Sprite> Sprite::FromTexture(Asset<Texture> texture) {
  auto sprite = MakeAsset<Sprite>();
  sprite->size_ = Vec2(texture->width(), texture->height());
  sprite->fixed_ = std::move(texture);
  return sprite;
}

Asset<Texture> Sprite::TextureAt(float scale) {
  if (fixed_) return fixed_;
  const float longest = std::max(size_.x, size_.y);
  // Keeps the longer side between 2 and 2048 pixels, before the rounding up to a step.
  const float wanted = math::Clamp(scale, 2 / longest, kLongestTextureSide / longest);
  // Rounds up so the texture is no coarser than asked: scale 1.5 gives 2.33, so step 3, a scale of
  // about 1.68, and a side of 100 gets 169 pixels. The 0.01 keeps a scale that is exactly a step
  // from slipping into the next by a rounding error.
  const int step = math::CeilToInt(std::log2(wanted) * kScaleStepsPerOctave - 0.01f);
  Asset<Texture>& texture = byScaleStep_[step];
  if (!texture) {
    const Vec2 pixels = size_ * std::exp2(step / kScaleStepsPerOctave);
    // The function holds its own copy of the path, so it does not depend on the sprite when it
    // paints.
    texture = Texture::Painted(
        math::CeilToInt(pixels.x), math::CeilToInt(pixels.y),
        [file = file_](Texture& blank) { PaintSvg(file, blank, blank.width(), blank.height()); });
  }
  return texture;
}

void Sprite::Check() {
  constexpr float kCheckedSide = 64;
  if (fixed_) return;
  // Asking for the pixels forces the painting; the small texture stays in the cache for its step.
  const auto pixels = TextureAt(kCheckedSide / std::max(size_.x, size_.y))->Pixels();
  if (std::ranges::all_of(pixels, [](uint8_t byte) { return byte == 0; })) {
    Log::Error("{0}:1: the drawing is empty", file_);
  }
}

Asset<SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
  auto atlas = MakeAsset<SpriteAtlas>();
  atlas->folder_ = path;
  if (const std::optional<DataNode> data = Content::ExtendedYaml("sprites", path)) {
    data->AllowOnly({"folder", "sprites"});
    atlas->folder_ = data->Get("folder", atlas->folder_);
    atlas->listed_ = (*data)["sprites"];
    // A YAML file is enough by itself; without one, the folder must hold at least one drawing or
    // description.
    return atlas;
  }
  const std::string folder = "sprites/" + atlas->folder_;
  const bool any = !Content::List(folder, "svg").empty() || !Content::List(folder, "yaml").empty();
  return any ? atlas : nullptr;
}

Asset<Sprite> SpriteAtlas::Find(std::string_view name) const {
  if (name.empty()) return {};
  const DataNode listed = listed_[name];
  // A listed path is used as it stands, without the folder.
  return Resources::Load<Sprite>(listed ? listed.text() : Format("{0}/{1}", folder_, name));
}

}  // namespace engine
