/*
 * Places one step of an upgrade bar and shows its part lit or gray, depending on whether the level
 * has reached it.
 */
#include "game/weapons/property_progress_cell_ctrl.h"

#include "game/battle/state/battle_data_source.h"

REGISTER_COMPONENT(propertyProgressCellCtrl);

void propertyProgressCellCtrl::Describe(Type<propertyProgressCellCtrl>& type) {
  type.Field("bg", &propertyProgressCellCtrl::bg)
      .Field("bgGray", &propertyProgressCellCtrl::bgGray)
      .Field("icon", &propertyProgressCellCtrl::icon)
      .Field("iconGray", &propertyProgressCellCtrl::iconGray);
}

void propertyProgressCellCtrl::InitData(int index, int curLevel,
                                        const std::optional<pellam::WeaponPartDefine>& part,
                                        int maxCount, float sliderWidth) {
  // A cell stands a little before the end of its step.
  constexpr float kSetBack = 30;
  // Positions count from the bar's centre. With a width of 600 and 5 steps, index 0 lands at 120 -
  // 300 - 30 = -210 and index 4 at 270. maxCount must not be 0.
  object()->SetLocalPosition(
      {sliderWidth / maxCount * (index + 1) - sliderWidth / 2 - kSetBack, 0, 0});
  // `index` starts at 0, so level 2 lights cells 0 and 1. Without a part both looks are hidden.
  const bool reached = index < curLevel;
  for (const auto& lit : {bg, icon->object()}) lit->SetActive(part && reached);
  for (const auto& gray : {bgGray, iconGray->object()}) gray->SetActive(part && !reached);
  if (!part) return;
  const bool named = !part->gameObjectName.empty();
  const std::string sprite = named ? Format("WeaponIcon/{0}", part->gameObjectName)
                                   : Format("WeaponIcon/WeaponIcon0{0}", part->partType);
  icon->SetSprite(BattleDataSource::GetSprite(sprite));
  // The two naming schemes spell the gray suffix differently: part type 3 gives WeaponIcon03Gray,
  // a named part ends in _gray.
  iconGray->SetSprite(BattleDataSource::GetSprite(sprite + (named ? "_gray" : "Gray")));
}
