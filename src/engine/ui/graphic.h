#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/tween/targets.h"

namespace engine {

class Brush;

// The base of what a canvas draws in an object's rectangle.
class Graphic : public Component, public Tintable {
 public:
  // Fields: color, alpha (multiplies the colour's; for clips), material, raycastTarget.
  static void Describe(Type<Graphic>& type);

  Color color() const override { return color_.WithAlpha(color_.a * alpha_); }
  void SetColor(Color color) override {
    color_ = color;
    alpha_ = 1;
  }

  virtual void Paint(Brush& brush) = 0;

  // None is plain; "interface_additive" glows and "interface_gray" takes the colour away.
  Asset<Material> material;
  // Whether it stops touches. Buttons, scroll areas and other handlers always do.
  bool raycastTarget = false;

 private:
  Color color_;
  float alpha_ = 1;
};

}  // namespace engine
