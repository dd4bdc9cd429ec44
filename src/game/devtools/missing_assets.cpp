/*
 * Looks up repairs by name and applies them to objects found by path. For fields and environment
 * effects, a lower-cased name picks a small class, its getMissing lists paths with shader names,
 * and MakeUp hands the renderer of each object it finds to GiveShader. Targets work differently:
 * their names split at "@" into a prefix and an asset, and setTransform sets fixed angles,
 * positions, a scale and one object's name.
 */
#include "game/devtools/missing_assets.h"

#include "engine/render/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace Orv::Missing {
namespace {

constexpr const char* kTransparent = "ETC+Alpha/Unlit/Transparent";

// Gives the renderer's shared material the named shader; an unknown name leaves it as it was.
void GiveShader(const Ref<Renderer>& renderer, const std::string& shaderName,
                std::string_view where) {
  const Asset<Shader> shader = Shader::Find(shaderName);
  if (!shader) {
    Log::Warning("There is no shader {0} for {1}", shaderName, where);
    return;
  }
  // The material is shared, so whatever else uses it gets the shader as well.
  renderer->sharedMaterial()->SetShader(shader);
}

std::pair<std::string, std::string> SplitName(std::string_view name) {
  // Only the first "@" splits: "CmsPlate@Blue@2" gives "CmsPlate" and "Blue@2". A name without one
  // serves as both halves.
  const auto at = name.find('@');
  if (at == std::string_view::npos) return {std::string(name), std::string(name)};
  return {std::string(name.substr(0, at)), std::string(name.substr(at + 1))};
}

}  // namespace

// The field paths are written without a leading slash, which Field_Missing::MakeUp adds:
// "/London/London/Object043".
std::vector<MissingFieldSuit> London_Field_Missing::getMissing() const {
  return {{"London/London/Object043", kTransparent}};
}
std::vector<MissingFieldSuit> Field_Field_Missing::getMissing() const {
  return {{"field/Object1070", kTransparent}};
}
std::vector<MissingFieldSuit> City_Field_Missing::getMissing() const {
  return {{"back03/Object001", kTransparent}};
}
std::vector<MissingFieldSuit> Archery_Field_Missing::getMissing() const {
  return {{"Archery/Archery/Archery_alpha", "ETC+Alpha/Unlit/Transparent Cutout"}};
}
std::vector<MissingFieldSuit> Citynight_Field_Missing::getMissing() const {
  return {{"citynight/Object990", kTransparent}};
}
std::vector<MissingFieldSuit> Forest_Field_Missing::getMissing() const {
  return {{"huntingzone/Dummy_huntingzone/Cylinder023", kTransparent},
          {"huntingzone/Dummy_huntingzone/Object1004", kTransparent}};
}
// The paths of the two effects are relative to the effect's own object, since
// Env_Missing_Rebuild::MakeUp searches from there.
std::vector<MissingFieldSuit> Multiply::getMissing() const {
  return {{"rain_drop", "Mobile/Particles/Multiply"}};
}
std::vector<MissingFieldSuit> ParticleSoft::getMissing() const {
  return {{"rain/fog", "Particles/Additive (Soft)"}};
}

std::vector<MissingFieldSuit> Field_Missing::getMissing(std::string_view field_name) {
  // "London" and "LONDON" become alike, so the names compared below must stay in lower case or
  // they would never match.
  const std::string name = ToLower(field_name);
  std::unique_ptr<IField_Missing_Rebuild> repair;
  if (name == "london") repair = std::make_unique<London_Field_Missing>();
  if (name == "field") repair = std::make_unique<Field_Field_Missing>();
  if (name == "city") repair = std::make_unique<City_Field_Missing>();
  if (name == "archery") repair = std::make_unique<Archery_Field_Missing>();
  if (name == "citynight") repair = std::make_unique<Citynight_Field_Missing>();
  if (name == "forest") repair = std::make_unique<Forest_Field_Missing>();
  return repair ? repair->getMissing() : std::vector<MissingFieldSuit>{};
}

void Field_Missing::MakeUp(std::string_view field_name) {
  for (const MissingFieldSuit& entry : getMissing(field_name)) {
    const Ref<SceneObject> found = Scenes::Find("/" + entry.GoInHierarchy);
    const Ref<MeshRenderer> renderer = found ? found->GetComponent<MeshRenderer>() : nullptr;
    if (renderer) GiveShader(renderer, entry.ShaderName, entry.GoInHierarchy);
  }
}

// Null means that the effect has no repair, and callers must test for it as MakeUp does. The
// caller owns the result.
std::unique_ptr<IEnvironment_Missing_Rebuild> Env_Missing_Rebuild::getHandler(
    std::string_view env_name) {
  const std::string name = ToLower(env_name);
  if (name == "environment_effect_raindrop") return std::make_unique<Multiply>();
  if (name == "environment_effect_rainstorm") return std::make_unique<ParticleSoft>();
  return nullptr;
}

void Env_Missing_Rebuild::MakeUp(std::string_view env_name, const Ref<SceneObject>& go) {
  const std::unique_ptr<IEnvironment_Missing_Rebuild> repair = getHandler(env_name);
  if (!repair || !go) return;
  for (const MissingFieldSuit& entry : repair->getMissing()) {
    const Ref<SceneObject> child = go->Find(entry.GoInHierarchy);
    const Ref<ParticleSystem> particles = child ? child->GetComponent<ParticleSystem>() : nullptr;
    // The particle system itself is passed as the renderer, so effects and fields share
    // GiveShader.
    if (particles) GiveShader(particles, entry.ShaderName, entry.GoInHierarchy);
  }
}

std::string Target_Missing::getHandler(std::string_view asset_name, std::string_view prefix_name) {
  static const std::map<std::string, std::string, std::less<>> kHandlers = {
      {"CmsDistancesign", "Distance"},
      {"CmsEtc", "DollWoodman"},
      {"CmsBarrel", "Barrel"},
      {"CmsPlate", "PlateBig_Blue"},
      {"CmsMatryoshka", "Matryoshka_1"}};
  // The prefix is the key, letter case included, and the asset name is the fallback: "CmsBarrel"
  // gives "Barrel" whatever the asset, and an unlisted prefix gives the asset unchanged. The
  // arguments come in the reverse of SplitName's order.
  const auto found = kHandlers.find(prefix_name);
  return found != kHandlers.end() ? found->second : std::string(asset_name);
}

void Target_Missing::MakeUpMesh(std::string_view Target_Asset_fname) {
  if (Target_Asset_fname.empty()) return;
  const auto [prefix, asset] = SplitName(Target_Asset_fname);
  // No target's mesh needs repair; the handler is only worked out.
  std::ignore = getHandler(asset, prefix);
}

void Target_Missing::MakeUpShader(std::string_view Target_Asset_fname, const Ref<SceneObject>& go) {
  if (Target_Asset_fname.empty() || !go) return;
  const auto [prefix, asset] = SplitName(Target_Asset_fname);
  std::ignore = getHandler(asset, prefix);
}

void Target_Missing::setTransform(std::string_view Target_Asset_fname, const Ref<SceneObject>& go) {
  if (!go) return;
  const std::string asset = SplitName(Target_Asset_fname).second;
  if (asset == "MoveTargetCircleWave") {
    if (const Ref<SceneObject> dummy = go->Find("move_target_B03/Dummy001")) {
      // The values in this method are set outright, not added to the present ones, so a repeated
      // call leaves the same pose.
      dummy->SetLocalEuler({0, 0, 0});
      if (const Ref<SceneObject> small = dummy->Find("move target_B_S")) {
        small->SetLocalEuler({-90, 0, 0});
        small->SetLocalPosition({0, 0, 0});
      }
    }
    if (const Ref<SceneObject> target = go->Find("move_target_B03/move target_B")) {
      target->SetLocalPosition({0, 9, 0});
    }
  } else if (asset == "StageMoveTargeWaveLeftRight") {
    if (const Ref<SceneObject> inner =
            go->Find("move target_B04/target_B_moving04/target_C_moving")) {
      // The old path no longer leads here afterwards, so a repeated call skips the renaming. The
      // lookup below is unaffected, as its path ends at the parent.
      inner->SetName("target_B_moving");
    }
    if (const Ref<SceneObject> moving = go->Find("move target_B04/target_B_moving04")) {
      moving->SetLocalEuler({-90, 90, 0});
      // The negative y mirrors the part along its own y axis.
      moving->SetLocalScale({1, -1, 1});
      moving->SetLocalPosition({-9, 2.5f, 9.65f});
    }
  }
}

void Target_Missing::Clean() {
  // The pools are static, so this empties them for every user of the class.
  AssetPool.clear();
  GoPool.clear();
}

}  // namespace Orv::Missing
