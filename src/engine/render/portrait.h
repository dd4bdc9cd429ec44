#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/render/texture.h"

namespace engine {

// How a portrait frames its model.
struct PortraitSetup {
  static void Describe(Type<PortraitSetup>& type);

  // The picture's size in pixels.
  Vec2 size{256, 256};
  // Where the viewer stands, in degrees: 0 faces the model's front (+z), 90 its right side (+x),
  // and a positive pitch looks down on it.
  float yaw = 50;
  float pitch = 12;
  float roll = 0;
  // At 1 the whole model just fits.
  float zoom = 1;
  // The name of a descendant to centre on, such as a head bone.
  std::string focus;
  // The name of a descendant to draw alone and frame whole, such as one piece of a figure's
  // clothing; the figure's own turn still sets the view.
  std::string part;
  // For maps: above 0, the picture has no perspective, is centred on the model's origin and is this
  // many units high, whatever the model's size.
  float span = 0;
};

// A lit picture of a template or a live object, on a clear background, with its bottom at v = 0. It
// is rendered when first drawn; no copy of the template is made and none of its hooks run.
Asset<Texture> Portrait(const Ref<SceneObject>& model, const PortraitSetup& setup = {});
// The same, but even the template is loaded only then.
Asset<Texture> Portrait(std::string_view templatePath, const PortraitSetup& setup = {});

}  // namespace engine
