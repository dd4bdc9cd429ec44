#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/tween/targets.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/text_block.h"

namespace engine {

class Brush;

// The base of flat things that stand in the world, in their object's x-y plane, with no canvas.
// They are laid out in pixels. Fields: those of Renderer, and pixelsPerUnit, onTop, alpha.
class FlatRenderer : public Renderer, public Fadeable {
 public:
  static void Describe(Type<FlatRenderer>& type);

  Bounds bounds() const override;
  void Submit(DrawList& list) override;
  float alpha() const override { return color.a; }
  void SetAlpha(float alpha) override { color.a = alpha; }

  float pixelsPerUnit = 100;
  // Drawn over whatever stands in front of it.
  bool onTop = false;

 private:
  virtual Rect area() const = 0;
  virtual void Paint(Brush& brush) = 0;
  Asset<Material> DefaultMaterial() const override { return Material::Named("interface"); }
  Mat4 PixelsToWorld() const;

  float fade_ = 1;
};

// A sprite in the world, placed by its object's pivot.
class SpriteRenderer : public FlatRenderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  Asset<Sprite> sprite;
  // Texture pixels to one of the sprite's: more for a sprite that is shown enlarged.
  float sharpness = 1;

 private:
  Rect area() const override;
  void Paint(Brush& brush) override;
};

// A text in the world, aligned on its object's position. It has the fields of a TextStyle.
class WorldText : public FlatRenderer, public TextStyle {
 public:
  static void Describe(Type<WorldText>& type);

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 private:
  Rect area() const override;
  void Paint(Brush& brush) override { block_.Paint(brush, text_, *this, Rect(), Color::White()); }

  std::string text_;
  mutable TextBlock block_;
};

}  // namespace engine
