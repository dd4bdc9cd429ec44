#pragma once

#include "engine/art/landscape/landscape.h"
#include "engine/core/component.h"
#include "engine/render/scenery.h"

namespace engine {

// Shows a landscape and tells the height of its ground. The template key `landscape` makes one. It
// may be moved, but not turned or scaled.
class Terrain : public Component {
 public:
  static void Describe(Type<Terrain>& type);
  // The one enabled last.
  static Ref<Terrain> current();
  // The point of the current terrain's ground under or over `point`; without a terrain, `point`.
  static Vec3 Snap(Vec3 point);

  float HeightAt(float x, float z) const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  Asset<art::Landscape> landscape_;
  Ref<Scenery> ground_;
  Ref<Scenery> props_;
  Ref<Scenery> groundCover_;
};

// Stands its object on the current terrain when it starts.
class SnapToGround : public Component {
 public:
  static void Describe(Type<SnapToGround>& type);

  float lift = 0;

 private:
  void Start() override;
};

}  // namespace engine
