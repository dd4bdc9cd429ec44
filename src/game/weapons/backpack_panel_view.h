#pragma once

#include <map>
#include <vector>

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui.h"
#include "game/app/global.h"
#include "game/data/profile/profile_types.h"
#include "game/data/tables/data_manager.h"

class BackPackPanelView;
class PurchaseSuccess;

// One weapon of the backpack's row. Selected, it grows and offers what fits the weapon: equip,
// buy, watch advertisements, or how many fragments are still missing.
class BackPackItemView : public Component {
 public:
  static void Describe(Type<BackPackItemView>& type);

  void InitializeData();
  void InitState();
  void OnSelectWeapon();
  void OnReleaseState();
  void OnSelectState();
  void OnEquip();
  void OnPurchase();
  void OnPurchaseAndEquip() { OnEquip(); }
  // The weapon-gained panel was closed without equipping.
  void OnReceiveWeapon();
  void OnClickByAd();
  void ShowEquipped(bool shown);

  int weaponId = 0;
  Global::WeaponType weaponType = Global::WeaponType::Riflt;
  Row<pellam::WeaponDefine> weaponItem;
  Ref<BackPackPanelView> backPackPanel;
  Ref<Image> weaponLevel;

 private:
  void OnCreate() override;

  void SetWeaponLevel(int grade);
  void SetWeaponIcon();
  void SetFalse();
  void ResetClickState();
  static void SetActiveFalse(const Ref<SceneObject>& object);
  void ShowFragments(int collected);
  void ShowOwned(bool owned);
  pellam::WeaponState State() const;
  bool IsAdWeapon() const;
  bool IsInUse() const;

  Ref<Button> mButton;
  Ref<Button> btnBuy;
  Ref<Button> btnEquip;
  Ref<Button> btnAd;
  Ref<Text> priceText;
  Ref<Image> weaponIcon;
  Ref<Text> weaponName;
  Ref<Image> mBg;
  Asset<Sprite> mBgSelect;
  Asset<Sprite> mBgNonSelect;
  Color textBlueColor = Color::Bytes(146, 215, 255);
  Color textGreenColor = Color::Bytes(116, 248, 169);
  Ref<SceneObject> goAd;
  Ref<SceneObject> goFragment;
  Ref<Slider> mSlider;
  Ref<Text> textProgress;
  Ref<SceneObject> goEquipSelect;
  Ref<SceneObject> goBuySelect;
  Ref<SceneObject> goAdSelect;
  Ref<SceneObject> goLockedAd;
  Ref<SceneObject> goEquipedSelect;
  Ref<SceneObject> goLightSelect;
  Ref<SceneObject> mPoint;
  float multiple = 1.3f;
  float width = 0;
  float height = 0;
};

// The weapon tab while weapons are not upgraded ("UnPack/BackpackPanelNew"): the rifles or the
// shotguns in a row, the selected one shown as a model with its figures.
class BackPackPanelView : public Component {
 public:
  static void Describe(Type<BackPackPanelView>& type);

  void OnChooseRiflt();
  void OnChooseShotGun();
  void OnInit(Global::WeaponType type) { SetWeaponType(type); }
  void SetWeaponType(Global::WeaponType type);
  void OnModelDisplay(const std::string& idText);
  void SetCurWeaponProperty(const BackPackItemView& cell);
  void OnPurchase(const pellam::WeaponDefine& row);
  void OnPurchaseClose();
  // The weapon-gained panel's two ways out, for the cell that was bought.
  void OnGainedEquip();
  void OnGainedKept();
  void OnAdRewardClick();
  void OnClickTip();
  void OnClickBack();
  // Marks the cell as the one whose weapon is in use for its type.
  void SetEquipped(const Ref<BackPackItemView>& cell);

  Ref<BackPackItemView> preItem;
  Ref<BackPackItemView> curItemUI;
  std::map<Global::WeaponType, Ref<BackPackItemView>> curItemUiDic;

 private:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

  void ShowBalances();
  void SetDisable();
  void InitWeaponModel(Global::WeaponType type);
  void SelectOpening(Global::WeaponType type);
  void SetContent(Global::WeaponType type);
  void CreatModle(const std::string& idText);
  void ShowWeaponInfo(const pellam::WeaponDefine& row);
  void PropertiesShow(bool isRifle);
  void OnPurchaseSuccess(const pellam::WeaponDefine& row);
  void ReloadMap();
  void ApplyNoStabLook();

  Ref<Button> btn_Riflt;
  Ref<Button> btn_Shotgun;
  Ref<SceneObject> content;
  Ref<Layout> contentLayout;
  Ref<Text> textGolds;
  Ref<Text> text_Coins;
  Ref<Text> textTalentPoint;
  Ref<Text> curWeaponName;
  Ref<Image> curWeaponGrade;
  Ref<Text> prepareSpeedRatioText;
  Ref<Text> bulletSpeedRatioText;
  Ref<Text> magnificationRatioText;
  Ref<Text> cartridgeCapacityTxt;
  Ref<Text> attackRangeTxt;
  Ref<SceneObject> riflePropertiesTxt;
  Ref<SceneObject> shotGunPropertiesTxt;
  Ref<Button> btn_Tip;
  Ref<SceneObject> tip;
  Ref<Button> btnBack;
  Ref<Button> m_returnButton;
  Ref<Image> m_TopBGImage;
  Ref<Image> m_TophpImage;
  Asset<Sprite> m_TopGBSprite;
  Ref<Canvas> mCanvas;
  Ref<Camera> mCamera;

  Global::WeaponType preType = Global::WeaponType::Bow;
  std::map<Global::WeaponType, std::vector<Ref<SceneObject>>> typeList;
  std::map<int, Ref<BackPackItemView>> itemDic;
  Ref<SceneObject> currDispaly;
  float perWidth = 0;
  Ref<PurchaseSuccess> purchaseSuss;
};
