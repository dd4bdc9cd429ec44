#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/render/cube_map.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"

// Tools for rendering work on a scene.
namespace devtools {

// A column of toggles: one for each texture slot of the ground's own material, which takes the
// texture off and puts it back, and one for each part of the field, which hides and shows it.
class StatuimProfilerTest : public Component {
 public:
  static void Describe(Type<StatuimProfilerTest>& type);

  static constexpr const char* kDivider = "=================";

  // A toggle's handlers, with the label of the toggle that changed.
  void onTextureTest(const std::string& slot, bool visible);
  void onToggleValueChanged(const std::string& part, bool visible);
  void onAddBtnClick() {}
  void onDeleteBtnClick();

  Ref<SceneObject> root;
  Ref<Toggle> goToggle;
  Ref<Renderer> groundRender;
  std::vector<std::string> texs{"_MainTex", "_RTex", "_GTex", "_BTex", "_ATex", "_MaskTex"};
  std::map<std::string, Asset<Texture>> texsMap;

 private:
  void Start() override;
  Ref<Toggle> AddToggle(const std::string& label);

  Asset<Material> groundMaterial;
};

// Renders the world round a point into a cube map, from a camera made there for the purpose.
class RenderToCubeMap : public Component {
 public:
  static void Describe(Type<RenderToCubeMap>& type);

  static constexpr std::string_view kCameraName = "Cubemap_Camera";

  // Does nothing without both a point and a cube map.
  void renderToCubemap();

  Ref<SceneObject> Target;
  Asset<CubeMap> newOne;
};

}  // namespace devtools
