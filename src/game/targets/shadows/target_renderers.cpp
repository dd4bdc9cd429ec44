/*
 * Dresses a target's materials for the field's light and makes chosen renderers flash. The shadow
 * methods go through the renderers' shared materials, pick a shader, and for the planar kinds also
 * pass on the sun's direction, the ground height and the shadow colour. Flashing runs on its own:
 * OnCreate notes each resting brightness, Update decides whether this frame may flash,
 * AdvanceFlash picks the level to aim for or counts out the pause, and StepMaterial eases the
 * material there and counts the turns.
 */
#include "game/targets/shadows/target_renderers.h"

#include "engine/render/renderer.h"
#include "game/battle/port/referee.h"
#include "game/battle/state/player_info.h"
#include "game/targets/field/base_field.h"
#include "game/targets/manager/target_manager.h"

REGISTER_COMPONENT(TargetRendererChange);
REGISTER_COMPONENT(TargetRendererGather);

namespace {

constexpr char kBrightness[] = "_MainTexInt";
constexpr float kBrightened = 1.3f;
constexpr float kDimmed = 0.5f;

// A flashing target has materials of its own, and these count as its shared ones from then on.
std::vector<Asset<Material>> MaterialsOf(const std::vector<Ref<Renderer>>& renderers) {
  std::vector<Asset<Material>> materials;
  for (const Ref<Renderer>& renderer : renderers) {
    if (renderer) materials.push_back(renderer->sharedMaterial());
  }
  return materials;
}

void UseShader(Material& material, std::string_view name) {
  // Comparing names first spares the lookup and the change of shader on repeated calls.
  if (material.shaderName() != name) material.SetShader(Shader::Find(name));
}

void LayShadow(Material& material, const IBaseField& field, float height) {
  // The height rides in the fourth component: direction (0, -1, 0) over ground at 2 is sent as (0,
  // -1, 0, 2).
  material.SetVector("_LightDir", Vec4(field.sunDirection(), height));
  material.SetColor("_ShadowColor", field.shadowColor());
}

}  // namespace

void TargetRendererChange::Describe(Type<TargetRendererChange>& type) {
  type.Field("Renderers", &TargetRendererChange::Renderers);
}

void TargetRendererChange::ApplyShadow(Shadow_Feature shadow_type, const IBaseField& field_env,
                                       float groundHeight) {
  const bool shadowed = shadow_type != Shadow_Feature::Disable_Shadow;
  for (const Asset<Material>& material : MaterialsOf(Renderers)) {
    UseShader(*material, shadowed ? PLANAR_SHADOW : NO_SHADOW);
    if (shadowed) LayShadow(*material, field_env, groundHeight);
  }
}

void TargetRendererChange::ApplyRealTimeShadow() {
  for (const Asset<Material>& material : MaterialsOf(Renderers)) {
    UseShader(*material, REALTIME_SHADOW);
  }
}

void TargetRendererChange::ModifyGroundHeight(float groundHeight) {
  for (const Asset<Material>& material : MaterialsOf(Renderers)) {
    material->SetFloat("_GroundHeight", groundHeight);
  }
}

void TargetRendererGather::Describe(Type<TargetRendererGather>& type) {
  type.Field("Renderers", &TargetRendererGather::Renderers)
      .Field("enable_gross", &TargetRendererGather::enable_gross)
      .Field("flashRenders", &TargetRendererGather::flashRenders)
      .Field("loopCount", &TargetRendererGather::loopCount)
      .Field("flashTimer", &TargetRendererGather::flashTimer)
      .Field("coolTime", &TargetRendererGather::coolTime);
}

void TargetRendererGather::ApplyShadow(Shadow_Feature shadow_type, const IBaseField& field_env,
                                       float ground_height, float customGroundHeight) {
  for (const Asset<Material>& material : MaterialsOf(Renderers)) {
    if (shadow_type == Shadow_Feature::Disable_Shadow) {
      UseShader(*material, NO_SHADOW);
      continue;
    }
    const bool soft = shadow_type == Shadow_Feature::Soft_Shadow;
    UseShader(*material, soft ? SOFT_SHADOW : HARD_SHADOW);
    if (soft) material->SetKeyword("_FadeByHeight", true);
    // With ground at 1.5, a custom height of 0 sends 1.5 and turns the keyword on, while a custom
    // height of 3 sends 3 and turns it off.
    material->SetKeyword("_UpperGround", customGroundHeight == 0);
    LayShadow(*material, field_env, customGroundHeight == 0 ? ground_height : customGroundHeight);
  }
}

void TargetRendererGather::ApplySpecular(Material_Feature material_type,
                                         const IBaseField& field_env) {
  // Another kind, such as MOBILEDIFF, leaves the materials as they are.
  if (material_type != Material_Feature::PBR && material_type != Material_Feature::MOBILESPEC)
    return;
  for (const Asset<Material>& material : MaterialsOf(Renderers)) {
    material->SetKeyword("GRAY_OFF", true);
    material->SetKeyword("METALLIC_ON", enable_gross);
    if (!enable_gross) continue;
    material->SetColor("_LightColor", field_env.sunColor());
    material->SetVector("_LightDir", Vec4(field_env.sunDirection(), 0));
  }
}

void TargetRendererGather::OnCreate() {
  for (const Ref<Renderer>& renderer : flashRenders) {
    // The values are matched to flashRenders by index, so every entry must be set and the list
    // must keep its order afterwards. They are read before the first flash alters the brightness.
    intensityValues.push_back(renderer->sharedMaterial()->GetFloat(kBrightness));
  }
}

void TargetRendererGather::Update() {
  if (!playFlashAni || !targetObj || targetObj->IsDead) return;
  const Ref<TargetManager> manager = targetObj->GetTargetMgr();
  // A player is the battle's, so there is a battle to ask.
  const Ref<PlayerInfo> player = manager->player();
  if (player && player->gameType == GameType::TargetPractice &&
      manager->mediator->openTargetFlash(player->choosenFieldID)) {
    AdvanceFlash(Time::delta());
  }
}

// With the defaults, turns 1 to 5 aim at 0.5, 1.3, 0.5, 1.3 and 0.5 times the resting brightness,
// and turn 6 aims at the resting value itself. The index then stands at 7, which starts the 20
// second pause and sets it back to 1.
void TargetRendererGather::AdvanceFlash(float seconds) {
  if (isCooling) {
    curCoolTime += seconds;
    isCooling = curCoolTime < coolTime;
    if (!isCooling) curCoolTime = 0;
  } else if (loopIndex > loopCount) {
    isCooling = true;
    loopIndex = 1;
  } else {
    for (size_t i = 0; i < flashRenders.size(); ++i) {
      const float factor = loopIndex == loopCount ? 1 : positivePlay ? kBrightened : kDimmed;
      StepMaterial(*flashRenders[i]->material(), intensityValues[i] * factor, seconds);
    }
  }
}

void TargetRendererGather::StepMaterial(Material& material, float wanted, float seconds) {
  if (curFlashTime > flashTimer) {
    curFlashTime = 0;
    positivePlay = !positivePlay;
    ++loopIndex;
    return;
  }
  curFlashTime += seconds;
  // The blend starts from the present brightness, and its weight is the elapsed time in seconds.
  // From 1 towards 0.5, two steps of 0.1 seconds give 0.95 and then 0.86.
  material.SetFloat(kBrightness, math::Lerp(material.GetFloat(kBrightness), wanted, curFlashTime));
}
