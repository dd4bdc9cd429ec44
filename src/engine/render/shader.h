#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/data_node.h"
#include "engine/math/vec.h"
#include "engine/render/revision.h"

namespace engine {

enum class Blend { Opaque, Alpha, Additive, Multiply };
enum class Cull { Back, Front, None };
// Which pixels pass: those in front of what is drawn already, those behind it, or all.
enum class DepthTest { Visible, Hidden, Always };
// Planar shadows flatten the mesh onto the ground; mapped ones fall on shaders that receive them.
enum class ShadowKind { None, Planar, Mapped };

// A way of drawing, from content/shaders: a GLSL program with its switches and render state.
class Shader {
 public:
  using Values = std::map<std::string, Vec4, std::less<>>;

  static Asset<Shader> Load(std::string_view name);
  // None for an unknown name.
  static Asset<Shader> Find(std::string_view name);
  // A map of numbers, lists of four numbers and "#RRGGBB" colours.
  static Values ReadValues(const DataNode& properties);

  std::string name;
  // The GLSL file, as a path in the content.
  std::string programFile;
  std::vector<std::string> defines;
  Blend blend = Blend::Opaque;
  Cull cull = Cull::Back;
  DepthTest depthTest = DepthTest::Visible;
  bool depthWrite = true;
  // Within a sorting order, higher queues are drawn later.
  int queue = 0;
  ShadowKind shadow = ShadowKind::None;
  bool receivesShadows = false;
  // Where its triangles overlap, a pixel is still blended only once.
  bool blendOnce = false;
  // For the properties that a material leaves unset.
  Values defaults;
  Revision revision;
};

}  // namespace engine
