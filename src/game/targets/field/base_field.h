#pragma once

#include "engine/prelude.h"

namespace engine {
class Environment;
class Light;
class Material;
}  // namespace engine

// What a battle asks of the field that it is fought on.
class IBaseField {
 public:
  virtual void windTakeEffect(Vec3 wind) = 0;
  virtual Vec3 sunDirection() const = 0;
  virtual Color shadowColor() const = 0;
  virtual Color sunColor() const = 0;

 protected:
  ~IBaseField() = default;
};

// The plug-in on a field's root: it knows the scene's sun and sky, and lets the wind drive the
// clouds.
class BaseField : public Component, public IBaseField {
 public:
  static constexpr float MAX_WIND = 2;
  static constexpr float MAX_SKYBOX_ROTATE = 0.2f;
  // Lets a sky material's clouds drift.
  static constexpr char kDriftKeyword[] = "_FANCY_STUFF";

  void windTakeEffect(Vec3 wind) override;
  Vec3 sunDirection() const override;
  Color shadowColor() const override { return Default_Shadow_Color(); }
  Color sunColor() const override;

 protected:
  // For a scene without a sun.
  virtual Vec3 Default_Main_Light() const { return {0.4f, -0.7f, 0.4f}; }
  virtual Color Default_Shadow_Color() const { return {0, 0, 0, 0.42f}; }
  void OnCreate() override;

 private:
  void Start() override;

  Ref<Environment> air;
  Ref<Light> sun;
  Asset<Material> sky_mat;
};
