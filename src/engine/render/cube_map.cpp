/*
 * Makes cube maps and lets a camera fill them. Load reads a checked side length, and the
 * constructor gives each face a texture of its own. RenderToCubemap turns the camera's object
 * through the six directions of Facing, draws each and copies the pixels into the matching face.
 */
#include "engine/render/cube_map.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"

namespace engine {

Asset<CubeMap> CubeMap::Load(std::string_view path) {
  const std::optional<DataNode> data = Content::Yaml("cubemaps", path);
  if (!data) return {};
  data->AllowOnly({"side"});
  const DataNode node = data->Require("side");
  const int side = node.As<int>();
  if (side < 1 || side > kLargestSide) {
    node.Fail("a side must be from 1 to " + std::to_string(kLargestSide) + " pixels");
  }
  return MakeAsset<CubeMap>(side);
}

CubeMap::CubeMap(int side) : side_(side) {
  for (Asset<Texture>& face : faces_) face = MakeAsset<Texture>(side, side);
}

Quat CubeMap::Facing(Face face) {
  switch (face) {
    case Face::PositiveX:
      return Quat::LookRotation(Vec3::Right());
    case Face::NegativeX:
      return Quat::LookRotation(Vec3::Left());
    case Face::PositiveY:
      // The line of sight lies along the up axis here, so another direction has to fix the roll.
      return Quat::LookRotation(Vec3::Up(), Vec3::Forward());
    case Face::NegativeY:
      return Quat::LookRotation(Vec3::Down(), Vec3::Forward());
    case Face::PositiveZ:
      return Quat::LookRotation(Vec3::Forward());
    case Face::NegativeZ:
      return Quat::LookRotation(Vec3::Back());
  }
  return {};
}

void Camera::RenderToCubemap(CubeMap& cube) {
  SceneObject& eye = *object();
  // The object itself is turned for each face, so its rotation and the camera's own lens values
  // are kept here and put back after the last.
  const Quat rotation = eye.rotation();
  const float field = fieldOfView;
  const float ownAspect = aspect_;
  // A square view of 90 degrees reaches 45 degrees to each side, so neighbouring faces meet at
  // their edges without gap or overlap.
  fieldOfView = 90;
  aspect_ = 1;
  for (int index = 0; index < CubeMap::kFaces; ++index) {
    const auto face = static_cast<CubeMap::Face>(index);
    eye.SetRotation(CubeMap::Facing(face));
    const Snapshot shot = Display::DrawCamera(Ref<Camera>(this), cube.side(), cube.side());
    const std::span<uint8_t> pixels = cube.face(face)->EditPixels();
    std::copy_n(shot.pixels.begin(), std::min(pixels.size(), shot.pixels.size()), pixels.begin());
  }
  eye.SetRotation(rotation);
  fieldOfView = field;
  aspect_ = ownAspect;
}

}  // namespace engine
