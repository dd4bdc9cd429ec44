/*
 * Two tools for judging what a scene costs and how it looks from a point. The first builds its
 * toggles at start by cloning a template, then switches ground textures and field parts as they
 * change, looking both up by name. The second makes a cube map on request and leaves no object
 * behind.
 */
#include "game/devtools/render_tests.h"

#include "engine/core/instantiate.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/text.h"

namespace devtools {

REGISTER_COMPONENT(StatuimProfilerTest);
REGISTER_COMPONENT(RenderToCubeMap);

void StatuimProfilerTest::Describe(Type<StatuimProfilerTest>& type) {
  type.Field("root", &StatuimProfilerTest::root)
      .Field("goToggle", &StatuimProfilerTest::goToggle)
      .Field("groundRender", &StatuimProfilerTest::groundRender)
      .Field("texs", &StatuimProfilerTest::texs)
      .Method("onAddBtnClick", &StatuimProfilerTest::onAddBtnClick)
      .Method("onDeleteBtnClick", &StatuimProfilerTest::onDeleteBtnClick);
}

// The field's parts stay apart: the engine merges only scenery, and does it by itself.
void StatuimProfilerTest::Start() {
  if (!goToggle) return;
  // The template itself stays hidden; AddToggle switches its copies on one by one.
  goToggle->object()->SetActive(false);
  if (groundRender) groundMaterial = groundRender->material();
  for (const std::string& slot : texs) {
    AddToggle(slot)->onValueChanged.Add(Bind(&StatuimProfilerTest::onTextureTest, slot));
    // The original texture is remembered here, before a toggle can take it off, since the material
    // then holds only null in that slot.
    texsMap[slot] = groundMaterial ? groundMaterial->GetTexture(slot) : nullptr;
  }
  // A toggle used as a separating line: it gets no handler, so changing it has no effect.
  AddToggle(kDivider);
  if (!root) return;
  for (const Ref<SceneObject>& part : root->childList()) {
    AddToggle(part->name())
        ->onValueChanged.Add(Bind(&StatuimProfilerTest::onToggleValueChanged, part->name()));
  }
}

Ref<Toggle> StatuimProfilerTest::AddToggle(const std::string& label) {
  // The copy goes under the template's own parent, so it joins the same column.
  const Ref<SceneObject> copy = Instantiate(goToggle->object(), goToggle->object()->parent());
  copy->SetName(label);
  copy->SetActive(true);
  if (const Ref<Text> text = copy->ComponentInChildren<Text>()) text->SetText(label);
  return copy->GetComponent<Toggle>();
}

void StatuimProfilerTest::onTextureTest(const std::string& slot, bool visible) {
  if (!groundMaterial) return;
  const auto stored = texsMap.find(slot);
  // Switching off sets null, and switching on restores the remembered texture. A slot that had
  // none at start stays empty either way.
  groundMaterial->SetTexture(slot, visible && stored != texsMap.end() ? stored->second : nullptr);
}

// The first part of that name, if two share it.
void StatuimProfilerTest::onToggleValueChanged(const std::string& part, bool visible) {
  if (!root) return;
  for (const Ref<SceneObject>& child : root->childList()) {
    if (child->name() != part) continue;
    child->SetActive(visible);
    return;
  }
}

// Leaves the remembered textures alone, so the toggles can still restore theirs.
void StatuimProfilerTest::onDeleteBtnClick() {
  if (groundMaterial) groundMaterial->SetTexture(Material::kMainTexture, nullptr);
}

void RenderToCubeMap::Describe(Type<RenderToCubeMap>& type) {
  type.Field("Target", &RenderToCubeMap::Target)
      .Field("newOne", &RenderToCubeMap::newOne)
      .Method("renderToCubemap", &RenderToCubeMap::renderToCubemap);
}

void RenderToCubeMap::renderToCubemap() {
  if (!Target || !newOne) return;
  const Ref<SceneObject> eye = SceneObject::Create(std::string(kCameraName));
  eye->SetPosition(Target->position());
  eye->AddComponent<Camera>()->RenderToCubemap(*newOne);
  // The camera is removed at once, after the rendering is done, so repeated calls do not pile up
  // cameras.
  DestroyNow(eye);
}

}  // namespace devtools
