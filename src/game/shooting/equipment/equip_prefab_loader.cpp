/*
 * Builds template paths from a kind and a name, and loads from them asynchronously. The base
 * loader delivers a fresh copy, while ArrowLoader passes on the template as it is and can also
 * fetch the scar from a fixed path.
 */
#include "game/shooting/equipment/equip_prefab_loader.h"

#include "game/app/loader/res_loader_mgr.h"
#include "game/app/util/kiln_utils.h"

using Orv::Loader::ResLoaderMgr;

std::string assetPath(EquipType equip, std::string_view asset_name) {
  static constexpr std::array kFolders = {"Prefabs/Arm", "Prefabs/Bow", "Prefabs/Arrow",
                                          "Prefabs/Crosshairs"};
  // The enum value is the index, so the folders must keep the order of EquipType; at() throws
  // beyond the last. Index 2 with "Arrow" gives "Prefabs/Arrow/Arrow".
  return Format("{0}/{1}", kFolders.at(static_cast<size_t>(equip)), asset_name);
}

void EquipPrefabLoader::skip(std::span<const std::string> skin_path) const {
  throw std::logic_error("Do NOT SUPPORT CHANGE SKIN RIGHT NOW!");
}

void EquipPrefabLoader::LoadAsync(const Ref<SceneObject>& root, Loaded OnLoaded) const {
  if (mPrefabPath.empty()) return;
  ResLoaderMgr::Instance().LoadAsync(
      mPrefabPath, Detached(
                       [](auto root, auto OnLoaded, const Ref<SceneObject>& model) {
                         const Ref<SceneObject> copy = Instantiate(model);
                         copy->SetLocalPosition({});
                         KilnUtils::AddChild(copy, root);
                         OnLoaded(copy);
                       },
                       root, OnLoaded));
}

void ArrowLoader::LoadAsync(const Ref<SceneObject>& root, Loaded OnLoaded) const {
  if (!mPrefabPath.empty()) ResLoaderMgr::Instance().LoadAsync(mPrefabPath, std::move(OnLoaded));
}

void ArrowLoader::loadScar(Loaded ScarOk) const {
  ResLoaderMgr::Instance().LoadAsync(ScarAbPath, std::move(ScarOk));
}
