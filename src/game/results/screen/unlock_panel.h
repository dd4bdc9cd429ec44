#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/tables/data_manager.h"

class CountdownSettlement;
class UnlockPanel;
class WinOrLosePanel;

// One weapon in the pop-up's list ("UnPack/UnLockItem"): its picture, grade and name.
class UnlockItem : public Component {
 public:
  static void Describe(Type<UnlockItem>& type);

  void SetWeaponInfo(const pellam::WeaponDefine& weapon, Ref<UnlockPanel> panel);
  void SetWeaponLevel(int grade);

 private:
  Ref<Image> gun;
  Ref<Image> weaponLevel;
  Ref<Text> weaponName;
};

// The flat pop-up of weapons that have just come into the shop: one weapon with its price and a
// buy-and-equip button where the dollars pay for it, or a list of them, or a currency reward.
class UnlockPanel : public Component {
 public:
  static void Describe(Type<UnlockPanel>& type);

  void OnShow(Row<pellam::WeaponDefine> weapon, const std::string& name);
  void BatchActive(const std::vector<int>& ids);
  void PopupAni(bool isBatch);
  void RewardCurrency(int dollars, int diamonds);
  void GoShop();
  void GoPurchaseAndEquip();
  void OnClick();
  bool CanPurChase(const pellam::WeaponDefine& weapon) const;

  Ref<WinOrLosePanel> winOrLose;

 private:
  void Start() override;
  void OnDestroy() override;

  void SetWeaponLevel(int grade);
  void LoadWeaponShowImg(const pellam::WeaponDefine& weapon);
  void OnShopLoaded(Ref<SceneObject> shop);
  void Close();
  void ShowBalances();

  Ref<Image> gun;
  Ref<Image> weaponLv;
  Ref<Text> gunName;
  Ref<Text> price;
  Ref<Image> lightBG;
  Ref<SceneObject> mTrans;
  Ref<Button> btnPurchase;
  Ref<Button> btnClose;
  Ref<Button> btnBatch;
  Ref<Button> btn_close;
  Ref<Button> btnShop;
  Ref<SceneObject> content;
  Ref<SceneObject> go_Single;
  Ref<SceneObject> go_Batch;
  Ref<SceneObject> go_Currency;
  Ref<SceneObject> scroll;
  Ref<CountdownSettlement> countDownSettle;
  Ref<SceneObject> box;
  Ref<Text> dollarsTxt;
  Ref<Text> diamondsTxt;

  int currUnlockWeaponID = 0;
  Row<pellam::WeaponDefine> curWeapon;
};
