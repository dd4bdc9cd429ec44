#pragma once

#include <map>

#include "engine/prelude.h"
#include "game/data/tables/table_data.h"

// How the room battle's lobby shows a machine gun: on its carousel, and in the pop-up after a
// purchase.
class WeaponExhibitionData {
 public:
  enum class ExhibitionModelType { MainPanelExhibition, MainPanelBuy };

  struct ModelData {
    Vec3 postion;
    // Euler angles in degrees.
    Vec3 rotation;
    Vec3 scale;
  };

  static constexpr float ratio_35 = 1.0f;
  static constexpr float ratio_40 = 1.0f;
  static constexpr float ratio_41 = 0.9f;
  static constexpr float ratio_42 = 1.0f;

  // A weapon without a pose is logged, and gets the all-zero one.
  static ModelData GetModelData(int weaponId, ExhibitionModelType type);
  // A gun's name in the text table is this row plus its id.
  static constexpr int kFirstNameText = 121000;

  // The gun's name in the player's language; a gun without a row goes by its name in the weapon
  // table.
  static std::string ShownName(const pellam::WeaponDefine& gun);
  // Places the model as the pose says, apart from its position.
  static void Pose(const Ref<SceneObject>& model, const ModelData& pose);

 private:
  static const std::map<int, ModelData>& mainExhibition();
  static const std::map<int, ModelData>& mainByExhibition();
};
