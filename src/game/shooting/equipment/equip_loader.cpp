/*
 * Turns equipment names into paths, loads the model, puts a named copy under a root and paints it
 * with the skin's texture. Call init before either load, as it sets the paths and decides whether
 * a skin is wanted. The base loader starts the skin load from Place and hands the model over
 * without waiting for it. BowLoader gets the texture first, so its loadSkin can paint inside
 * Place, before the caller receives the bow.
 */
#include "game/shooting/equipment/equip_loader.h"

#include "engine/render/renderer.h"
#include "game/app/loader/res_loader_mgr.h"
#include "game/app/util/kiln_utils.h"
#include "game/battle/state/shoot_data.h"

using Orv::Loader::ResLoaderMgr;

void EquipLoader::init(std::string_view asset_name, std::string_view skin_name, EquipType equip) {
  asset_file_path = assetPath(equip, asset_name);
  asset_names = {std::string(asset_name)};
  requiredLoadSkin = !Orv::Data::CommonDefines::IsEmptyString(skin_name);
  assetImg_file_path = assetPath(equip, skin_name);
  assetImg_names = {std::string(skin_name)};
}

void EquipLoader::loadAsync(const Ref<SceneObject>& root, Loaded OnLoaded) {
  // Before init there is no path, and OnLoaded isn't called at all; loadSync answers null instead.
  if (asset_file_path.empty()) return;
  ResLoaderMgr::LoadAssetsAsync(
      asset_file_path, asset_names,
      Bind([this, root, OnLoaded](const Templates& models, const std::string&) {
        OnLoaded(Place(models, root));
      }));
}

Ref<SceneObject> EquipLoader::loadSync(const Ref<SceneObject>& root) {
  return asset_file_path.empty()
             ? nullptr
             : Place(ResLoaderMgr::LoadAssets(asset_file_path, asset_names), root);
}

Ref<SceneObject> EquipLoader::Place(const Templates& models, const Ref<SceneObject>& root) {
  // A load that yields no template gives null, and loadAsync passes that null to OnLoaded.
  if (models.empty() || !models.front()) return nullptr;
  const Ref<SceneObject> copy = Instantiate(models.front());
  copy->SetName(asset_names.front());
  KilnUtils::AddChild(copy, root);
  if (requiredLoadSkin) loadSkin(copy);
  return copy;
}

void EquipLoader::loadSkin(const Ref<SceneObject>& Obj) {
  // The callback carries the model rather than this loader, so it doesn't depend on the loader's
  // later state. The model may be destroyed before the skin arrives, hence the check.
  ResLoaderMgr::LoadAssetsAsync(assetImg_file_path, assetImg_names,
                                Detached(
                                    [](auto Obj, const Templates& skins, const std::string&) {
                                      if (Obj) Paint(Obj, TextureOf(skins));
                                    },
                                    Obj));
}

Asset<Texture> EquipLoader::TextureOf(const Templates& skins) {
  const Ref<Renderer> swatch =
      skins.empty() || !skins.front() ? nullptr : skins.front()->GetComponent<Renderer>();
  return swatch ? swatch->sharedMaterial()->GetTexture() : nullptr;
}

void EquipLoader::Paint(const Ref<SceneObject>& model, const Asset<Texture>& texture) {
  for (const Ref<Renderer>& renderer : model->ComponentsInChildren<Renderer>(Search::All)) {
    // Other kinds of renderer, such as those of particles, keep their own textures.
    if (renderer.As<MeshRenderer>() || renderer.As<SkinnedMeshRenderer>())
      renderer->material()->SetTexture(Material::kMainTexture, texture);
  }
}

void BowLoader::loadAsync(const Ref<SceneObject>& root, Loaded OnLoaded) {
  if (!requiredLoadSkin) return EquipLoader::loadAsync(root, std::move(OnLoaded));
  ResLoaderMgr::LoadAssetsAsync(
      assetImg_file_path, assetImg_names,
      Bind([this, root, OnLoaded](const Templates& skins, const std::string&) {
        // The texture has to be stored before the model load starts, because Place calls loadSkin,
        // which reads it.
        _texture = TextureOf(skins);
        EquipLoader::loadAsync(root, OnLoaded);
      }));
}

Ref<SceneObject> BowLoader::loadSync(const Ref<SceneObject>& root) {
  if (requiredLoadSkin)
    _texture = TextureOf(ResLoaderMgr::LoadAssets(assetImg_file_path, assetImg_names));
  return loadModelSync(root);
}

Ref<SceneObject> BowLoader::loadModelSync(const Ref<SceneObject>& root) {
  try {
    // An exception from the model load becomes a log entry and a null result, the same answer as
    // for a missing template.
    return EquipLoader::loadSync(root);
  } catch (const std::exception&) {
    Log::Error("Android Load Bow AssetBundle Error.asset_file_path{0};asset_names = {1}",
               asset_file_path, asset_names.front());
    return nullptr;
  }
}
