#pragma once

#include <array>
#include <string_view>

#include "engine/math/quat.h"
#include "engine/render/texture.h"

namespace engine {

// The world round a point, as six square pictures, one along each axis. A camera fills them (see
// Camera::RenderToCubemap); each face is an ordinary texture that materials can show.
class CubeMap {
 public:
  enum class Face { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };
  static constexpr int kFaces = 6;
  static constexpr int kLargestSide = 1024;

  // From content/cubemaps: a YAML file with the `side` of each face in pixels.
  static Asset<CubeMap> Load(std::string_view path);

  explicit CubeMap(int side);

  int side() const { return side_; }
  const Asset<Texture>& face(Face face) const { return faces_[static_cast<int>(face)]; }
  // Which way a face looks. The four round the horizon stand upright; the top and bottom faces
  // have the positive z axis at their top.
  static Quat Facing(Face face);

 private:
  int side_;
  std::array<Asset<Texture>, kFaces> faces_;
};

}  // namespace engine
