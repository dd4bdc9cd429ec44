#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

// Where a partly filled image starts. The radial ones start at the top.
enum class FillMethod { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

// Draws a sprite, or plain colour without one. A sprite with a border is sliced.
class Image : public Graphic, public Fillable {
 public:
  // Fields: those of Graphic, and sprite, fill, fillMethod, keepAspect, borderScale.
  static void Describe(Type<Image>& type);

  const Asset<Sprite>& sprite() const { return sprite_; }
  void SetSprite(Asset<Sprite> sprite) { sprite_ = std::move(sprite); }
  // Shows a texture, such as a camera's target.
  void SetTexture(const Asset<Texture>& texture);
  // Gives the object the sprite's own size.
  void SetNativeSize();

  // How much of it shows, from 0 to 1.
  float fill() const override { return math::Clamp01(fill_); }
  void SetFill(float fill) override { fill_ = fill; }

  void Paint(Brush& brush) override;

  FillMethod fillMethod = FillMethod::Left;
  // Fits the sprite inside the rectangle without distorting it.
  bool keepAspect = false;
  float borderScale = 1;

 private:
  Rect FilledPart() const;
  void PaintSliced(Brush& brush, const Rect& area) const;
  void PaintShownParts(Brush& brush, const Rect& area) const;
  void PaintRadial(Brush& brush, const Rect& area) const;

  Asset<Sprite> sprite_;
  float fill_ = 1;
};

}  // namespace engine
