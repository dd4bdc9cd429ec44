/*
 * Keeps the display poses of weapon models in two tables keyed by weapon id, one for the buy panel
 * and one for the main display. GetModelData picks the table and copies out a pose, which a caller
 * can then hand to Pose. Each table is built on first request and kept for the rest of the run.
 */
#include "game/weapons/weapon_exhibition_data.h"

#include "engine/core/enum_names.h"
#include "game/app/global.h"

namespace {

using ModelData = WeaponExhibitionData::ModelData;

// Both tables are built from these ids, so a weapon left out here has no pose in either.
constexpr int kShownWeapons[] = {35, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 1000};
constexpr Vec3 kBuyPlace{320, 568, 98};

ModelData Plain(Vec3 place, float ratio) { return {place, {}, Vec3::One() * ratio}; }

float BuyRatio(int weaponId) {
  switch (weaponId) {
    case 35:
      return WeaponExhibitionData::ratio_35;
    case 40:
      return WeaponExhibitionData::ratio_40;
    case 41:
      return WeaponExhibitionData::ratio_41;
    // Listed ids without a case of their own, such as 43 or 1000, share this ratio.
    default:
      return WeaponExhibitionData::ratio_42;
  }
}

}  // namespace

const std::map<int, ModelData>& WeaponExhibitionData::mainExhibition() {
  static const std::map<int, ModelData> poses = [] {
    std::map<int, ModelData> made;
    for (const int id : kShownWeapons) made[id] = Plain(Vec3::One(), 1);
    return made;
  }();
  return poses;
}

const std::map<int, ModelData>& WeaponExhibitionData::mainByExhibition() {
  static const std::map<int, ModelData> poses = [] {
    std::map<int, ModelData> made;
    for (const int id : kShownWeapons) made[id] = Plain(kBuyPlace, BuyRatio(id));
    return made;
  }();
  return poses;
}

ModelData WeaponExhibitionData::GetModelData(int weaponId, ExhibitionModelType type) {
  // Weapon 41, for example, gets scale 0.9 from the buy table and scale 1 from the other.
  const auto& poses =
      type == ExhibitionModelType::MainPanelBuy ? mainByExhibition() : mainExhibition();
  const auto pose = poses.find(weaponId);
  if (pose != poses.end()) return pose->second;
  Log::Error("Model data error:weaponId:{0}::{1}", weaponId, std::string(EnumName(type)));
  return {};
}

std::string WeaponExhibitionData::ShownName(const pellam::WeaponDefine& gun) {
  return Global::GetLanguage(kFirstNameText + gun.id, gun.name);
}

void WeaponExhibitionData::Pose(const Ref<SceneObject>& model, const ModelData& pose) {
  model->SetLocalRotation(Quat::Euler(pose.rotation.x, pose.rotation.y, pose.rotation.z));
  model->SetLocalScale(pose.scale);
}
