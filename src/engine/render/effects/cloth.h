#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// A flag. It is held along one edge, which hangs down from its object, and starts out along +x.
class Cloth : public Renderer {
 public:
  static void Describe(Type<Cloth>& type);

  Bounds bounds() const override;
  void Submit(DrawList& list) override;

  Vec2 size{3, 2};
  // In the world: the wind.
  Vec3 externalAcceleration{6, 0, 0};
  float gravity = 2;

 private:
  void OnEnable() override;
  void FixedUpdate() override;
  Asset<Material> DefaultMaterial() const override { return Material::Named("cloth"); }

  Vec3 RestingPlace(int column, int row) const;
  void Tighten();

  // In the world.
  Mesh sheet_;
  std::vector<Vec3> previous_;
};

}  // namespace engine
