#pragma once

#include "engine/math/color.h"

// What a component implements so that tweens can fade, tint or fill it.
namespace engine {

class Fadeable {
 public:
  virtual float alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;

 protected:
  ~Fadeable() = default;
};

class Tintable : public Fadeable {
 public:
  virtual Color color() const = 0;
  virtual void SetColor(Color color) = 0;

  float alpha() const override { return color().a; }
  void SetAlpha(float alpha) override { SetColor(color().WithAlpha(alpha)); }

 protected:
  ~Tintable() = default;
};

class Fillable {
 public:
  virtual float fill() const = 0;
  virtual void SetFill(float fill) = 0;

 protected:
  ~Fillable() = default;
};

}  // namespace engine
