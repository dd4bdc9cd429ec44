#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/tables/table_data.h"

class DungonWeaponPanel;

// One gun that a gun factory offers.
class DungonWeaponItem : public Component {
 public:
  static void Describe(Type<DungonWeaponItem>& type);

  void InitData(const pellam::WeaponDefine& weapon);
  void SelectWeapon(bool selected);
  int weapon() const { return weaponID; }

 private:
  void OnCreate() override;
  void OnClick();

  Ref<SceneObject> normalBg;
  Ref<SceneObject> selectBg;
  Ref<SceneObject> ok;
  Ref<Image> gunIcon;
  Ref<Text> gunName;
  Ref<Text> bulletCountTxt;
  // The bullets the gun brings: cartridges for a rifle, shells for the rest, as in the strip.
  Ref<SceneObject> bulletSniper;
  Ref<SceneObject> bulletShootgun;
  Ref<Button> btn;
  Ref<DungonWeaponPanel> dungonWeaponPanel;
  int weaponID = 0;
};

// A gun factory of the map: the player takes one of its guns into the dungeon, with full bullets.
class DungonWeaponPanel : public Component {
 public:
  static void Describe(Type<DungonWeaponPanel>& type);

  void OnInitData(int cellIndex, int rowNum);
  void OnSelectWeapon(const Ref<DungonWeaponItem>& item);
  void OnClickGet();
  void OnClose();

  // Where slot i (from 1) of n stands.
  Vec2 SlotPosition(int i, int n) const;

 private:
  void InitPos(int count);
  void PassEmpty();
  void OnTipsDone(int weaponID);

  Ref<SceneObject> goPos;
  Ref<SceneObject> mTransContent;
  Ref<SceneObject> goItem;
  Ref<Button> btnGet;
  Ref<Button> btnClose;
  Ref<Text> textContent;
  // The crate of bullets that stands in for the guns once the armoury is empty.
  Ref<SceneObject> goEmpty;
  float ratio = 1.2f;
  float heightY = 0;
  float spacingX = 130;
  float itemWidth = 136;
  float spacingY = 0;
  int columnCount = 4;

  std::vector<Ref<DungonWeaponItem>> rewardItems;
  Ref<DungonWeaponItem> curSelectItem;
  float goItemWidth = 0;
  float offsetX = 0;
  int mCellIndex = 0;
  int mCellRowNum = 0;
  bool offersNothing = false;
};
