#pragma once

#include <map>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/tables/data_manager.h"

class CountdownSettlement;
class ScrollView3DUtil;
class WinOrLosePanel;

// The page of the weapon pop-up: the weapon's name and price, the buttons that turn the carousel,
// one dot for each weapon and the buy button, which closes the pop-up where the price cannot be
// paid.
class WeaponUnlockInfo3D : public Component {
 public:
  static void Describe(Type<WeaponUnlockInfo3D>& type);

  void Init(Ref<ScrollView3DUtil> carousel);
  void PlayEnterAni();
  void SetWeaponInfo(int index);
  void OnPageChanged(int index);
  void SetWeaponRotate(int index);
  void OnclickPurchase();
  void OnPurchaseSuccess(Row<pellam::WeaponDefine> weapon);
  void OnPurchaseClose();
  void OnUnlockWeapon();

  // One page for each, in the order of the level's row.
  std::vector<int> weaponID;
  // By page; a weapon without a model leaves its page empty.
  std::map<int, Ref<SceneObject>> dicWeaponModel;
  Ref<WinOrLosePanel> winorlose;

 private:
  void OnDestroy() override;

  void OnClickButton();
  void ShowArrows(int index);
  bool CanPay(const pellam::WeaponDefine& weapon) const;

  Ref<Text> weaponName;
  Ref<Text> price;
  Ref<Text> ad_text;
  Ref<Button> btn_left;
  Ref<Button> btn_right;
  Ref<Image> btn_img_left;
  Ref<Image> btn_img_right;
  Ref<Image> currencyImg;
  Asset<Sprite> coins;
  Asset<Sprite> diamonds;
  Ref<SceneObject> pointParent;
  Ref<SceneObject> point;
  std::vector<Ref<SceneObject>> points;
  Ref<Button> btnPurchase;
  Ref<SceneObject> go_Arrow;
  Ref<SceneObject> go_Price;
  Ref<SceneObject> go_Ad;
  Ref<Animation> ani;
  Ref<SceneObject> weaponBg;

  Ref<ScrollView3DUtil> scrollView3D;
  Row<pellam::WeaponDefine> currWeapon;
  int currCoins = 0;
  int currdiamons = 0;
  int preWeaponIndex = 0;
  bool bought = false;
};

// What the result screen hands out for a level's first win: the weapons that the level brings into
// the shop, turning in a carousel, or its dollars and diamonds, counted up to be collected.
class UnlockPanel3D : public Component {
 public:
  static void Describe(Type<UnlockPanel3D>& type);

  // Lists the weapons in the shop and builds their models, hidden.
  void BatchActive(const std::vector<int>& ids);
  void PopupAni();
  // Runs once, in the frame that pays them.
  void RewardCurrency(int dollars, int diamonds, Action<> onPaid);
  void SetscrollView3DActive(bool shown);

  Ref<WinOrLosePanel> winOrLose;

 private:
  void OnDestroy() override;

  void SetWeaponState(const std::vector<int>& ids);
  Ref<SceneObject> CreatWeapons(int id);

  Ref<SceneObject> go_Currency;
  Ref<CountdownSettlement> countDownSettle;
  Ref<SceneObject> box;
  // Where the carousel stands.
  Ref<SceneObject> carouselPlace;
  float clearanceDistance = 50;
  // The length of a model, in the carousel's units.
  float modelWidth = 36;
  Ref<WeaponUnlockInfo3D> weaponUnlockInfo;

  Ref<ScrollView3DUtil> scrollView3D;
  bool opened = false;
};
