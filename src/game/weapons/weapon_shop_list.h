#pragma once

#include <map>
#include <vector>

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/app/global.h"
#include "game/data/profile/profile_types.h"
#include "game/data/tables/data_manager.h"

class WeaponShopPanel;

// One weapon of the shop's list: its icon, grade and what stands between the player and it (a
// price, a level to reach, or nothing when it is owned). A click shows it on the panel.
class WeaponItemUI : public Component {
 public:
  static void Describe(Type<WeaponItemUI>& type);

  void InitializeData();
  void ShowWeaponState();
  void OnClick();
  // The faces again, after the panel has bought, equipped or counted an advertisement.
  void ResetCurretInfo();
  void OnADCooling();
  void ShowEquipped(bool shown);
  void ShowChoice(bool shown);

  int weaponId = 0;
  Global::WeaponType weaponType = Global::WeaponType::Riflt;
  Ref<WeaponShopPanel> weaponShop;
  Row<pellam::WeaponDefine> weaponItem;
  // The panel shows the selected cell's grade and currency pictures.
  Ref<Image> weaponLevel;
  Ref<Image> currencyKind;
  Global::CurrencyType currencyType = Global::CurrencyType::Dollar;

 private:
  void SetRewardWeapon();
  void SetCurrencyKind(const pellam::WeaponDefine& row);
  void SetUnlockCondition(int level, int id);
  void SetWeaponLevel(int grade);
  void LoadWeaponIcon();
  void ShowAdViews(const pellam::WeaponDefine& row);
  void HideFaces();
  pellam::WeaponState State() const;
  bool IsAdRewardWeapon() const;
  bool IsNewInStock() const;

  Ref<Button> btn;
  Ref<Image> weaponIcon;
  Ref<Text> weaponName;
  Ref<SceneObject> price;
  Ref<Text> weaponPriceTxt;
  Asset<Sprite> img_Coin;
  Asset<Sprite> img_Dollar;
  Asset<Sprite> img_Diamond;
  Asset<Sprite> img_Ad;
  Ref<SceneObject> Unlock;
  Ref<Text> unlockInfo;
  Ref<SceneObject> newSign;
  Ref<SceneObject> equip;
  Ref<SceneObject> choice;
  Ref<Image> mask;
};

// The shop's two tabs and the list of the shown one. Each tab's cells are made on its first visit,
// in the display order, and kept while the shop lives.
class WeaponTypeManager : public Component {
 public:
  static void Describe(Type<WeaponTypeManager>& type);

  // Takes a Global::WeaponType, as the tables store it.
  void WeaponShopInit(int type);
  void OnChooseRiflt();
  void OnChooseShotGun();
  void PropertiesShow(bool isRifle);
  void OnClear();
  // The catalogue's weapons of a type, by id. The tabs list the display order instead.
  static std::vector<int> GetTypeWeapons(Global::WeaponType type);

  // Every cell made so far, by weapon id.
  const std::map<int, Ref<WeaponItemUI>>& Items() const { return itemDic; }

  Ref<WeaponShopPanel> shopPanel;

 private:
  void Start() override;
  void OnDestroy() override;

  Task ShowTab(Global::WeaponType type);
  void BuildTab(Global::WeaponType type);
  void InitWeaponModel(Global::WeaponType type);
  void SetDisable();
  void SetClickBg(Global::WeaponType type);

  Ref<Button> btn_Riflt;
  Ref<Button> btn_Shotgun;
  Ref<SceneObject> go_Riflt;
  Ref<SceneObject> select_Riflt;
  Ref<SceneObject> go_ShotGun;
  Ref<SceneObject> select_ShotGun;
  Ref<SceneObject> content;
  Ref<SceneObject> rifleProperties;
  Ref<SceneObject> riflePropertiesTxt;
  Ref<SceneObject> shotGunProperties;
  Ref<SceneObject> shotGunPropertiesTxt;

  std::map<Global::WeaponType, std::vector<Ref<SceneObject>>> typeList;
  std::map<int, Ref<WeaponItemUI>> itemDic;
  Global::WeaponType preType = Global::WeaponType::Bow;
};
