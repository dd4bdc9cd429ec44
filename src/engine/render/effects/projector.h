#pragma once

#include "engine/core/component.h"
#include "engine/render/draw_list.h"

namespace engine {

// Casts its material along its object's forward axis, without perspective, onto the opaque meshes
// inside its box. It covers what an orthographic camera with the same settings sees.
class Projector : public Component {
 public:
  static void Describe(Type<Projector>& type);
  // Adds a coat from each enabled projector to the meshes that are in the list.
  static void ProjectAll(DrawList& list);

  View view() const;

  Asset<Material> material;
  float orthographicSize = 5;
  float aspect = 1;
  float nearPlane = 0.1f;
  float farPlane = 100;
  LayerMask ignoredLayers;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Project(DrawList& list) const;
};

}  // namespace engine
