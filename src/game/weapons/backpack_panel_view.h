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
#include "game/weapons/backpack_base.h"

class BackPackPanelView;
class PurchaseSuccess;

// One weapon of the backpack's row. Selected, it grows and offers what fits the weapon: equip,
// buy, watch advertisements, or how many fragments are still missing.
class BackPackItemView : public BackpackCellBase {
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

  Ref<BackPackPanelView> backPackPanel;

 private:
  void OnCreate() override;

  void SetWeaponLevel(int grade);
  void SetWeaponIcon();
  void SetFalse();
  void ResetClickState();
  void ShowFragments(int collected);
  void ShowOwned(bool owned);
  bool IsInUse() const;

  Ref<Button> mButton;
  Ref<Button> btnBuy;
  Ref<Button> btnEquip;
  Ref<Button> btnAd;
  Ref<Text> priceText;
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
class BackPackPanelView : public BackpackPanelBase {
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
  void OnPurchaseSuccess(const pellam::WeaponDefine& row);
  void ReloadMap();
  void ApplyNoStabLook();

  Ref<Layout> contentLayout;
  Ref<Text> textGolds;
  Ref<Text> textTalentPoint;
  Ref<Button> m_returnButton;
  Ref<Image> m_TopBGImage;
  Ref<Image> m_TophpImage;
  Asset<Sprite> m_TopGBSprite;
  Ref<Canvas> mCanvas;
  Ref<Camera> mCamera;

  std::map<Global::WeaponType, std::vector<Ref<SceneObject>>> typeList;
  std::map<int, Ref<BackPackItemView>> itemDic;
  float perWidth = 0;
  Ref<PurchaseSuccess> purchaseSuss;
};
