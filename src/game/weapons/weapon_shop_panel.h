#pragma once

#include <map>
#include <string>

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "game/app/global.h"
#include "game/data/tables/data_manager.h"

class PurchaseSuccess;
class WeaponItemUI;
class WeaponTypeManager;

// How many bars each gauge of the shop lights for a weapon's display figures.
struct ShopGauges {
  static int PrepareSpeed(float seconds);
  static int BulletSpeed(float metresPerSecond);
  static int Magnification(float scopePercent);
  static int AttackRange(float scopePercent);
  static int CartridgeCapacity(float magazine);
};

// The weapon shop ("Unpack/ShopPanel"): the rifles or the shotguns in a list, the selected one on
// show with its figures, and one button that buys or equips it.
class WeaponShopPanel : public Component {
 public:
  static void Describe(Type<WeaponShopPanel>& type);

  // Called by the cells.
  void OnModelDisplay(const std::string& weaponId);
  void WeaponPropertiesSet(const Ref<WeaponItemUI>& cell, const pellam::WeaponDefine& row);
  void OnPurchaseSuccess(const pellam::WeaponDefine& row);
  void SetAdBtnActive(bool active);

  void OnClikEquipOrPurchase();
  // Only equips; no button of the shop leads here.
  void OnEquipOrPurchase();
  void OnPurchaseClose();
  void OnAdCooling(float secondsLeft);
  void OnClickBack();
  void OnClickTip();
  void OnAdRewardClick();
  void SetBgColor();

  // The skin of a weapon: the first row with that original that is not in the catalogue.
  static int GetSkinID(int originalId);
  static Row<pellam::WeaponDefine> GetSkinWeaponByOriginalId(int originalId);

  int unlockWeaponID = -1;
  Global::WeaponType weaponType = Global::WeaponType::Riflt;
  // The cell with the equipped mark, for each tab.
  std::map<Global::WeaponType, Ref<WeaponItemUI>> currEquiped;
  // The weapon-gained panel is open, and the model waits behind it.
  bool IsOpenUnlockView = false;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ShowBalances();
  void CreatModle(const std::string& weaponId);
  void SetCurrSkinState(const std::string& weaponId);
  void ShowSituationFace(const pellam::WeaponDefine& row);
  void RevealPurchase(bool withCountDown);
  void SetWeaponProperty(int weaponId);
  void ShowWeaponInfo(const pellam::WeaponDefine& row);
  void SetUnlockCondition(int level, int weaponId);
  void EquipedStateContrl();
  void OnClickPurchase(Global::CurrencyType kind);
  void PurchaseComplete(int balance, const Ref<Text>& text, bool isDollar);
  void ShowOwnedFace();
  void PlayRewardAd();
  void OnRewardAdPaid(int weaponId);
  void RefreshRewardInfo();
  void ShowAdViews();
  void ReloadMap();
  static void ResetAni(const Ref<Animation>& animation, std::string_view clip);
  static void SetPropertyVaule(const Ref<SceneObject>& gauge, int value);

  Ref<WeaponItemUI> mWeapon;
  Row<pellam::WeaponDefine> currWeapon;
  int price = 0;
  Ref<WeaponTypeManager> typeManager;
  Ref<SceneObject> currDispaly;
  Ref<SceneObject> modelPoint;
  Ref<PurchaseSuccess> purchaseSuss;
  int currBgColor = -1;
  Ref<Canvas> mCanvas;
  Ref<Camera> mCamera;

  Ref<Button> equip_purchase;
  Ref<Text> purchaseTxt;
  Ref<Image> imgCurrency;
  Ref<SceneObject> goPurchase;
  Ref<SceneObject> equipImage;
  Ref<SceneObject> equipedImage;
  Ref<SceneObject> unlocking;
  Ref<SceneObject> StayTunedFor;
  Ref<SceneObject> adCountDown;
  Ref<Text> coolingTimeTxt;
  Ref<Button> btnAdRewardGet;
  Ref<SceneObject> rewardLoading;
  Ref<SceneObject> unlockPoint;
  Ref<Animation> animation;
  Ref<Image> bg;
  Ref<Image> level;
  Ref<Text> currChioseWeapon;
  Ref<Text> unlockCondition;
  Ref<Text> dollarTxt;
  Ref<Text> diamondTxt;
  Ref<Button> btn_Back;
  Ref<Button> btn_Tip;
  Ref<SceneObject> tip;
  Ref<Text> prepareSpeedRatioText;
  Ref<Text> bulletSpeedRatioText;
  Ref<Text> magnificationRatioText;
  Ref<Text> cartridgeCapacityTxt;
  Ref<Text> attackRangeTxt;
  Ref<SceneObject> prepareSpeedTrans;
  Ref<SceneObject> bulletSpeedTrans;
  Ref<SceneObject> magnificationTrans;
  Ref<SceneObject> cartridgeCapacityTrans;
  Ref<SceneObject> attackRangeTrans;
};
