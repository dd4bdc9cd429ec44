#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "game/data/tables/data_manager.h"

class PracticeMainPanel;
class ScrollView3DUtil;

// One attribute of the machine gun in use, with its value.
class WeaponAttributeItem : public Component {
 public:
  // The most steps an attribute could be raised by.
  static constexpr int maxGrade = 5;

  static void Describe(Type<WeaponAttributeItem>& type);

  void SetAttributeState(Row<pellam::WeaponDefine> weapon);
  // The gun is upgraded nowhere yet, so no row has a price or a tip.
  int GetCostGoldNumber() const;
  int GetUpgradeCost() const { return 0; }
  bool GetCostTipState() const { return false; }
  void RefreshTipState();
  void OnSetAdState(bool isShow);

  Ref<Button> btnUpgrade;
  Ref<PracticeMainPanel> praMainPanel;
  int properOrder = 0;

 private:
  void Start() override;
  void Update() override;
  // Replays the advertisement button's call for attention every few seconds while it shows.
  void PlayBtnAni();
  void OnClickUpGrade() {}
  void OnClickAd();
  void OnAdAnswered();
  void OnReceiveReward();

  Ref<SceneObject> onUpgarde;
  Ref<SceneObject> onUpgradeComplete;
  Ref<SceneObject> tip;
  std::vector<Ref<SceneObject>> mTransList;
  Ref<Text> price;
  Asset<Sprite> damage;
  Asset<Sprite> shootSpeed;
  Asset<Sprite> clip;
  Asset<Sprite> reloadSpeed;
  Ref<Image> propertyImg;
  Ref<Text> value;
  Ref<SceneObject> go_btn_Upgrade;
  Ref<SceneObject> go_btn_Ad;
  Ref<SceneObject> goLoading;
  Ref<SceneObject> goPlay;
  Ref<Button> btnAd;
  bool isAdPaly = false;
  Asset<Sprite> btnBgBlue;
  Asset<Sprite> btnBgGray;
  Ref<Image> btnImg;
  Ref<Image> btnArrow;
  Ref<Animation> btnAnimation;
  float timer = 3;
  float curTime = 0;
  bool isShowAdBtn = false;
  Ref<Text> descriptionText;
};

// The lobby of the room battle: the machine guns on a carousel, bought and equipped one after
// another, the attributes of the one in use, daily gold and the way into the next stage.
class PracticeMainPanel : public Component {
 public:
  static void Describe(Type<PracticeMainPanel>& type);
  // The ids of the room battle's machine guns, in the order that they unlock.
  static std::vector<int> ShowcaseIds();

  void SetCoins();
  void SetWeaonShowOrHide(bool show);
  void ShowWeaponList(bool show);
  void ChangeGuide();
  void HideDailyGold();
  void OnWeaponUpgradeComplete();
  void OnUpgradeComPlete();
  Row<pellam::WeaponDefine> weaponOnShow() const { return curWeapon; }
  Ref<Camera> shopCamera() const { return mCamera; }

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnInit();
  void InitWeaponModel();
  Ref<SceneObject> CreatWeapons(int id);
  void OnPageChanged(int index);
  void OnSwitchWepaon();
  void ResetWeaponRot(int index);
  void SetWeaponState(int index, float ratio, bool canRotate);
  void SetArrow(const Ref<SceneObject>& arrow, bool enabled);
  void OnClickButton();
  void OnClickBtnEnter();
  void OnClickBtnEquip();
  void OnClickBtnPurchase();
  void OnPurchaseSuccess(Row<pellam::WeaponDefine> weapon);
  void OnClickBack();
  void RefreshAttriState();
  void CheckAdEnable();
  void OnEnterAnimEnd();
  void HandleGuide();
  void EndGuide();
  void CheckDailyGoldShow();
  void OpenDailyGold();
  void CheckShopBtn();
  void OnClickShopBtn() {}
  int IndexOf(int weaponId) const;

  Ref<Button> btnPurchase;
  Ref<Button> btnEquip;
  Ref<Button> btnEnter;
  Ref<SceneObject> btnLock;
  Ref<SceneObject> goBtn;
  Ref<SceneObject> goProperty;
  Ref<Text> coins;
  Row<pellam::WeaponDefine> curWeapon;
  Ref<SceneObject> preBtnState;
  Ref<SceneObject> pointTrans;
  std::vector<Ref<WeaponAttributeItem>> attributeItemArray;
  std::vector<int> weaponList;
  float clearanceDistance = 0.22f;
  Ref<SceneObject> btn_left;
  Ref<SceneObject> btn_right;
  Ref<Text> weaponName;
  Ref<Text> curLevel;
  std::vector<Ref<SceneObject>> weaponModelList;
  int preIndex = -1;
  Ref<Button> btn_Back;
  Ref<Text> curWepaonPrice;
  Ref<Camera> mCamera;
  Ref<ScrollView3DUtil> scrollView3D;
  Ref<SceneObject> carousel;
  Ref<SceneObject> carouselPlace;
  float offset = 0.03f;
  Ref<SceneObject> goFx_1;
  Ref<SceneObject> goFx_2;
  Ref<SceneObject> fingerGuide;
  Ref<SceneObject> mFinger;
  Tween mCall;
  Ref<Animation> enterAnim;
  Ref<Button> btn_DailyGold;
  Ref<SceneObject> dailyParent;
  Ref<SceneObject> topRight;
  Ref<Button> btn_Shop;
};

// The pop-up after a machine gun is bought: the gun on show between two bursts.
class OnShopBuy : public Component {
 public:
  static void Describe(Type<OnShopBuy>& type);

  void OnInit(Ref<PracticeMainPanel> panel, Row<pellam::WeaponDefine> weapon);
  void PlaySettleFx();
  void OnPurchaseSucc();
  Ref<SceneObject> model() const { return goWeapon; }

 private:
  void Start() override;
  void OnDestroy() override;

  Ref<Button> btnContinue;
  Ref<Button> btnClose;
  Ref<Text> weaponName;
  Ref<PracticeMainPanel> mainPanel;
  Ref<SceneObject> showcase;
  Ref<SceneObject> goWeapon;
  Ref<SceneObject> goFx;
  Ref<SceneObject> go_fx_left;
  Ref<SceneObject> go_fx_right;
};
