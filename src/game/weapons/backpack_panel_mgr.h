#pragma once

#include <map>
#include <vector>

#include "engine/prelude.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui.h"
#include "game/app/global.h"
#include "game/data/profile/profile_types.h"
#include "game/data/tables/data_manager.h"
#include "game/weapons/backpack_base.h"

class BackpackPanelMgr;

// One weapon of the older backpack ("UnPack/BackpackItem"): owned, in stock, still collecting its
// fragments, earned by advertisements, or today's advertisement weapon.
class BackpackItemUI : public BackpackCellBase {
 public:
  static void Describe(Type<BackpackItemUI>& type);

  void InitializeData();
  void InitState();
  void CheckCompoundState();
  void OnSelectWeapon();
  void ResetPreItem();
  void OnEquip();
  void OnPurchase();
  void OnPurchaseAndEquip();
  void OnReceiveWeapon();
  void ShowEquipLogo(bool shown);

  Ref<BackpackPanelMgr> backpackPanel;

 private:
  void OnCreate() override;

  void SetWeaponLevel(int grade);
  void SetWeaponIcon();
  void SetFalse();
  void OnSelect(const Ref<SceneObject>& frame);
  void ResetClickState();
  void CheckCurFragment(const pellam::WeaponDefine& row);
  void OnClickByAd();
  void OnClickRandomAd();
  void OnPlayAdComplete();
  void ShowOwnedLook();
  bool IsDailyWeapon() const;

  Ref<Button> btn_Select;
  Ref<Button> btn_Equip;
  Ref<Button> btn_Purchase;
  Ref<Button> btn_ByAd;
  Ref<Button> btn_RnadomAd;
  Ref<Text> text_weaponName;
  Ref<SceneObject> common_notGain;
  Ref<SceneObject> common_gain;
  Ref<SceneObject> select_notGain;
  Ref<SceneObject> select_gain;
  Ref<SceneObject> curSelectBg;
  Ref<SceneObject> collecting;
  Ref<Slider> collectingSlider;
  Ref<Text> text_collecting;
  Ref<SceneObject> collected;
  Ref<Text> text_collected;
  Ref<SceneObject> acquired;
  Ref<SceneObject> equipLogo;
  Ref<SceneObject> AdColleting;
  Ref<SceneObject> go_Equip;
  Ref<SceneObject> go_Puechase;
  Ref<Text> price;
  Ref<SceneObject> go_ByAd;
  Ref<SceneObject> btn_lock;
  Ref<SceneObject> btn_unlock;
  Ref<SceneObject> go_randomAd;
  Ref<SceneObject> go_RandomAd;
  Ref<SceneObject> watchVideo;
  Ref<SceneObject> loading;
  Ref<Text> fragmentCount;
  Ref<SceneObject> redPoint;
  Ref<SceneObject> equip_EN;
  Ref<SceneObject> equip_CN;
};

// The older backpack ("UnPack/BackpackPanel"): the rifles or the shotguns in a row, the selected
// one on show with its figures and bars, red points where a collected weapon can be paid for, and
// once a day a weapon whose fragments an advertisement gives.
class BackpackPanelMgr : public BackpackPanelBase {
 public:
  static void Describe(Type<BackpackPanelMgr>& type);

  void OnChooseRiflt();
  void OnChooseShotGun();
  void SetWeaponType(Global::WeaponType type);
  void OnModelDisplay(int weaponId);
  void SetCurWeaponProperty(const BackpackItemUI& cell);
  void OnPurchase(const pellam::WeaponDefine& row);
  void OnAdRewardClick();
  void OnClickTip();
  void OnClickBack();
  void Refresh();
  bool Check(Global::WeaponType type) const;
  void SetEquipped(const Ref<BackpackItemUI>& cell);

  Ref<BackpackItemUI> preItem;
  Ref<BackpackItemUI> curItemUI;
  std::map<Global::WeaponType, Ref<BackpackItemUI>> curItemUiDic;
  // The weapon offered today for an advertisement, or none.
  Row<pellam::WeaponDefine> adWeapon;

 private:
  void Start() override;

  void ShowBalances();
  void SelectOpening(Global::WeaponType type);
  void ShowWeaponInfo(const pellam::WeaponDefine& row);
  void PropertiesShow(bool isRifle);
  void OnPurchaseSuccess(const pellam::WeaponDefine& row);
  void OnPurchaseClose();

  Ref<SceneObject> select_Riflt;
  Ref<SceneObject> select_ShotGun;
  Ref<SceneObject> point_rifle;
  Ref<SceneObject> point_shotGun;
  Ref<Slider> prepareSlider;
  Ref<Slider> bulletSlider;
  Ref<Slider> magnificationSlider;
  Ref<Slider> cartridgeSlider;
  Ref<Slider> attackRangeSlider;
  Ref<SceneObject> rifleProperties;
  Ref<SceneObject> shotGunProperties;
  // The model of the selected weapon turns here.
  Ref<SceneObject> stage;
  float modelWidth = 60;

  std::map<Global::WeaponType, std::vector<Ref<BackpackItemUI>>> typeList;
};
