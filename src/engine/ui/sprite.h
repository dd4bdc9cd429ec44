#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/assets/data_node.h"
#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace engine {

// A picture with a natural size: content/sprites/<path>.svg, or <path>.yaml for the portrait of a
// model or another name for a sprite. It is rasterised when first drawn, at the size it is drawn.
class Sprite {
 public:
  static Asset<Sprite> Load(std::string_view path);
  // `{portrait: Template/Path, yaw: ..., pitch: ..., zoom: ..., size: ...}` or `{same: sprite}`.
  static Asset<Sprite> FromData(const DataNode& data);
  static Asset<Sprite> FromTexture(Asset<Texture> texture);

  // The last part of its path.
  const std::string& name() const { return name_; }
  Vec2 size() const { return size_; }
  // The edges that keep their size when it is stretched: left, bottom, right, top.
  Vec4 border() const { return border_; }

  // With at least that many pixels to one of its own.
  Asset<Texture> TextureAt(float scale);
  // Whether it is a drawing, rasterised at the size it is drawn, and not a portrait.
  bool drawing() const { return !fixed_; }
  // Rasterises it now, so that a drawing which cannot be read is reported.
  void Check();

 private:
  std::string name_;
  std::string file_;
  Vec2 size_;
  Vec4 border_;
  Asset<Texture> fixed_;
  std::map<int, Asset<Texture>> byScaleStep_;
};

// Sprites by name: those of the folder content/sprites/<path>, or those that <path>.yaml lists as
// `folder: other/folder` and `sprites: {name: path}`.
class SpriteAtlas {
 public:
  static Asset<SpriteAtlas> Load(std::string_view path);

  // None for an unknown name.
  Asset<Sprite> Find(std::string_view name) const;

 private:
  std::string folder_;
  DataNode listed_;
};

}  // namespace engine
