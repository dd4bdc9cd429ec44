#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// The sun: parallel light along its object's forward axis.
class Light : public Component {
 public:
  static void Describe(Type<Light>& type);

  Color color{1, 0.94f, 0.8f};
  float intensity = 0.75f;
};

// The light and air that one view is drawn with.
struct Lighting {
  // For portraits, the overlay and scenes without an environment: it comes over the viewer's
  // left shoulder.
  static Lighting Studio(Quat viewRotation);

  // The way the light travels.
  Vec3 sunDirection;
  Vec3 sunColor;
  Vec3 skyLight;
  Vec3 groundLight;
  Vec3 fogColor;
  float fogStart = 0;
  float fogEnd = 1;
  // How much of a far thing's colour the fog takes.
  float fogStrength = 0;
};

// A field's sun, sky, fog and shadows. The one enabled last holds for all cameras.
class Environment : public Component {
 public:
  static void Describe(Type<Environment>& type);
  static Ref<Environment> current();

  Lighting lighting() const;
  // How far the clouds have drifted round the sky, in degrees.
  float cloudTurn() const { return cloudTurn_; }

  // Found among the descendants when not set.
  Ref<Light> sun;
  // The light from above and from below.
  Color skyLight = Color::Hex(0x8C9DB8);
  Color groundLight = Color::Hex(0x6B6650);

  Color zenithColor = Color::Hex(0x3F8FDB);
  // Also the colour of the fog.
  Color horizonColor = Color::Hex(0xD5E8EC);
  Color cloudColor = Color::White();
  // All the way round.
  int cloudCount = 48;
  // With the keyword "_FANCY_STUFF" the clouds drift, "_AngleSpeed" degrees a second.
  Asset<Material> skyMaterial;

  bool fog = true;
  float fogStart = 30;
  float fogEnd = 450;
  float fogStrength = 0.85f;

  // Scenery casts shadows inside this box, which lies in the world.
  Vec3 shadowCenter{0, 10, 70};
  Vec3 shadowSize{140, 50, 180};
  // The height of the ground at (x, z). Once a terrain has set this, planar shadows follow it, and
  // no longer lie on their material's plane.
  Callback<float(float, float)> groundHeight;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  float cloudTurn_ = 0;
};

// The drawing quality, from 0 to 3. Level 0 has no mapped shadows, and higher ones have finer maps.
class Quality {
 public:
  static constexpr int kHighest = 3;

  static int level() { return level_; }
  static void SetLevel(int level) { level_ = math::Clamp(level, 0, kHighest); }

 private:
  static inline int level_ = kHighest;
};

}  // namespace engine
