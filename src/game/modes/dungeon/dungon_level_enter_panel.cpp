/*
 * Shows what a dungeon level demands and pays, then either starts it or closes the panel. OnInit
 * fills the panel and keeps the level and cell numbers that OnClickEnter later passes to
 * LevelEntry. The closing flag is shared by both button handlers: once the closing animation has
 * begun, the level can't be started and the panel can't be closed twice.
 */
#include "game/modes/dungeon/dungon_level_enter_panel.h"

#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/app/global.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/entry/level_entry.h"
#include "game/modes/dungeon/dungon_level_award_list.h"
#include "game/modes/dungeon/dungon_manager.h"

REGISTER_COMPONENT(DungonLevelEnterPanel);

namespace {

constexpr char kDisappearClip[] = "DungonDisappearAni";

}  // namespace

void DungonLevelEnterPanel::Describe(Type<DungonLevelEnterPanel>& type) {
  using Self = DungonLevelEnterPanel;
  type.Field("textTargetScore", &Self::textTargetScore)
      .Field("btnEnter", &Self::btnEnter)
      .Field("btnClose", &Self::btnClose)
      .Field("weaponShow", &Self::weaponShow)
      .Field("weapon_rifle", &Self::weapon_rifle)
      .Field("weapon_shotgun", &Self::weapon_shotgun)
      .Field("goRewardItem", &Self::goRewardItem)
      .Field("goldIcon", &Self::goldIcon)
      .Field("talentIcon", &Self::talentIcon)
      .Field("mAni", &Self::mAni)
      .Method("OnClickEnter", &Self::OnClickEnter)
      .Method("OnClickClose", &Self::OnClickClose);
}

void DungonLevelEnterPanel::Start() {
  // OnClickClose waits for this long before it destroys the panel.
  aniLength = mAni->Length(kDisappearClip);
  btnEnter->onClick.Add(Bind(&DungonLevelEnterPanel::OnClickEnter));
  btnClose->onClick.Add(Bind(&DungonLevelEnterPanel::OnClickClose));
}

void DungonLevelEnterPanel::OnInit(int levelID, int cellIndex, int rowNum, int cellType) {
  mCellIndex = cellIndex;
  mCellRowNum = rowNum;
  mCellDungonType = cellType;
  const auto level = Tables().GetLevelByID(levelID);
  // A cell whose level has no row cannot be played.
  btnEnter->SetInteractable(static_cast<bool>(level));
  goRewardItem->SetActive(false);
  if (!level) return;
  textTargetScore->SetNumber(level->dungonCondition);
  // Stored only once the row is found. On a new panel it otherwise stays 0, which OnClickEnter
  // refuses.
  levelId = levelID;
  // A level that fits neither weapon type keeps the sprite that the image already has.
  if (level->fittedWeapon == static_cast<int>(Global::WeaponType::Shotgun))
    weaponShow->SetSprite(weapon_shotgun);
  if (level->fittedWeapon == static_cast<int>(Global::WeaponType::Riflt))
    weaponShow->SetSprite(weapon_rifle);
  // Comes after the sprite is chosen, because the size is taken from the current sprite.
  weaponShow->SetNativeSize();
  ShowLevelAwards(*level, goRewardItem, {.gold = goldIcon, .talent = talentIcon});
}

void DungonLevelEnterPanel::OnClickEnter() {
  PlaySound("UI_BUTTON");
  if (levelId <= 0 || closing) return;
  // The loading reads the flag to choose the gun; a refused second tap leaves it as it was.
  const bool before = std::exchange(DungonManager::IsDungon, true);
  if (!LevelEntry::Start({.level = levelId, .dungonCellIndex = mCellIndex}))
    DungonManager::IsDungon = before;
}

void DungonLevelEnterPanel::OnClickClose() {
  // A second tap would restart the clip and schedule another Destroy.
  if (closing) return;
  closing = true;
  PlaySound("UI_BUTTON");
  mAni->Play(kDisappearClip);
  // Destroying the object at once would cut the animation off.
  Tween::DelayedCall(object(), aniLength, Bind([this] { Destroy(object()); }));
}
