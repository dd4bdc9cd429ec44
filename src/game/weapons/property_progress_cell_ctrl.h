#pragma once

#include <optional>

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "game/data/tables/table_data.h"

// One step on the arsenal's upgrade bar, with a picture of the part that it brings.
class propertyProgressCellCtrl : public Component {
 public:
  static void Describe(Type<propertyProgressCellCtrl>& type);

  void InitData(int index, int curLevel, const std::optional<pellam::WeaponPartDefine>& part,
                int maxCount, float sliderWidth);

 private:
  Ref<SceneObject> bg;
  Ref<SceneObject> bgGray;
  Ref<Image> icon;
  Ref<Image> iconGray;
};
