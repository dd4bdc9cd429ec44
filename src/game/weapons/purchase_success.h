#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/tables/data_manager.h"

class BackPackPanelView;
class FrameAnim;
class WeaponShopPanel;

// Normal celebrates at once, RewardBox offers the weapon for its price, and Shop reveals it first.
enum class WeaponUnlockType { Normal, RewardBox, Shop };

// Presents a weapon that the player has just gained ("UnPack/Gain_weaponNew").
class PurchaseSuccess : public Component {
 public:
  static void Describe(Type<PurchaseSuccess>& type);

  // Opens the panel on a weapon the player has just got, with `onClose` for when it goes, and logs
  // the purchase. Empty when the panel cannot be made.
  static Ref<PurchaseSuccess> ShowBought(Row<pellam::WeaponDefine> weapon, WeaponUnlockType type,
                                         Action<> onClose = {});

  void OnShow(Row<pellam::WeaponDefine> weapon, WeaponUnlockType type, bool isLevel10);

  // The opener sets these in the frame in which it creates the panel.
  // The main button puts the weapon in use.
  bool isWinPanel = false;
  // Otherwise the screen that bought the weapon equips it in its own way.
  Ref<WeaponShopPanel> shopPanel;
  Ref<BackPackPanelView> backpackPanelMgr;
  // An unlock view that goes with this panel.
  Ref<SceneObject> weaponUnlock;
  // Runs once, however the panel ends.
  Action<> OnPurchaseClose;

 private:
  void Start() override;
  void OnDestroy() override;

  void ShowGrade();
  void ShowStatistics();
  Task ShowUnlockAnim();
  void PlaySettleFx();
  void OnGetWeapon();
  void OnPurchase();
  void OnPurchaseClick();
  void OnClose();
  void CloseEvent();

  Ref<Image> currWeapon;
  Ref<Image> RewardIcon;
  Ref<Image> mLevel;
  Ref<Image> RewardLevel;
  // One child for each band of grades: A, below it, above it.
  Ref<SceneObject> RewardBg;
  Ref<Text> weaponName;
  Ref<Text> RewardTxt;
  Ref<SceneObject> goPropertyRiflt;
  Ref<SceneObject> goPropertyShotGun;
  Ref<Text> prepareSpeedRatioText;
  Ref<Text> bulletSpeedRatioText;
  Ref<Text> magnificationRatioText;
  Ref<Text> chamberCapacityText;
  Ref<Text> attackRangeText;
  Ref<Animation> mainAni;
  Ref<Animation> ani;
  Ref<SceneObject> RewardRoot;
  Ref<Animation> RewardAnim;
  Ref<Animation> OpenAnim;
  Ref<FrameAnim> FrameImage;
  Ref<SceneObject> goFx;
  Ref<Button> purchase;
  Ref<Button> btnClose;
  Ref<Button> BtnPurchase;
  Ref<Text> TxtPurchase;

  Row<pellam::WeaponDefine> mWeapon;
};
