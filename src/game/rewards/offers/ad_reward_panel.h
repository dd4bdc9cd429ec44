#pragma once

#include "engine/messaging/event_bus.h"

#include <vector>

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "game/data/tables/data_manager.h"

class ScrollView3DUtil;

inline constexpr EventName<> kCloseAdRewardPanel{"CloseAdRewardPanel"};
// "UnPack/AdRewardPanel": every advertisement pays dollars and counts towards the first advanced
// weapon that the player lacks. A carousel shows the weapons still to be earned.
class AdRewardPanel : public Component {
 public:
  static void Describe(Type<AdRewardPanel>& type);

  // Opens on that weapon, or on the first if it is not on offer.
  void OnShow(int weaponId);

 private:
  void InitView();
  void CheckWeaponId();
  void OnClickBack();

  // Watching and its rewards.
  void OnPlayAd();
  void OnAdRewarded();
  void UnlockWeapon();
  void OnPurchaseSuccess(const Row<pellam::WeaponDefine>& weapon);
  void OnPurchaseClose();
  void AddDollars(int dollars);
  Task FlyDollar();

  // The pause between two advertisements, and the longer one after a weapon.
  void CheckCountDown();
  Task StartTime();
  void CountDown(int seconds);
  void OnAdCooling(float seconds);

  // The carousel and what describes its current page.
  void UpdateScroll(int startIndex);
  void Scroll3DViewEnable(bool shown);
  void TurnPage(bool right);
  void OnPageChanged(int index);
  void UpdateWeaponRotate(int index);
  void UpdateTitlePrgs(int index);
  void UpdatePgrs(int done);
  void OnClickTip();
  void UpdateTipInfo();
  void UpdateTipInfoByWeaponType();

  Ref<Button> btnAd;
  Ref<SceneObject> btnAdLoad;
  Ref<Button> btnBack;
  Ref<Button> btnTip;
  Ref<SceneObject> btnCountDown;
  Ref<SceneObject> btnAdCountDown;
  Ref<Button> btnLeft;
  Ref<Button> btnRight;
  Ref<SceneObject> btnLock;
  Ref<Text> txtCountDown;
  Ref<Text> txtAdCountDown;
  Ref<Text> dollarTxt;
  Ref<Text> weaponName;
  Ref<Text> prgsText;
  Ref<Text> txtTip1;
  Ref<Text> txtDollars;
  Ref<Image> weaponLevel;
  Ref<SceneObject> prgsRect;
  Ref<SceneObject> weaponTip;
  Ref<Text> prepareSpeedRatioText;
  Ref<Text> bulletSpeedRatioText;
  Ref<Text> magnificationRatioText;
  Ref<Text> cartridgeCapacityTxt;
  Ref<Text> attackRangeTxt;
  Ref<SceneObject> pgrsContainer;
  Ref<SceneObject> AnimRoot;
  Ref<SceneObject> AnimStartPos;
  Ref<SceneObject> AnimEndPos;
  std::vector<Ref<SceneObject>> AnimItems;
  Ref<ScrollView3DUtil> ScrollViewUtil;

  std::vector<int> RewardList;
  // By page; empty for a weapon without a model.
  std::vector<Ref<SceneObject>> DicWeaponModel;
  Row<pellam::WeaponDefine> CurrWeaponItem;
  int curAdWeaponId = 0;
  int curAdRewardCount = 0;
  int sumAdRewardCount = 0;
  bool IsOpenUnlockView = false;
  bool IsCountDown = false;
  int totalTime = 0;
  Tween barTween;
  bool leaving = false;
};
