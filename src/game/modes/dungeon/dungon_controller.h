/*
 * Declares the event names and the component behind the dungeon map screen. Input and movement are
 * kept apart: the drag handlers store a wanted position in targetPos, and UpdateDrag eases
 * cellParent towards it, while the arrow buttons store mScrollTargetPosX for UpdateStrip to do the
 * same with the strip of guns. Map positions are measured from the first entry of cellList, so the
 * cell views must exist before CaculateStandIndexPos can place the map.
 */
#pragma once

#include "engine/messaging/event_bus.h"

#include <vector>

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "game/modes/dungeon/dungon_manager.h"

class DungonCellController;
class DungonOwnWeaponItemCtrl;
class FlyingIcons;
class UICurrencyTextChange;

inline constexpr EventName<int> kAddDungonOwnGun{"ADD_DUNGON_OWN_GUN"};
inline constexpr EventName<int, int> kRefreshDungonCell{"REFRESH_DUNGON_CELL"};
inline constexpr EventName<> kRefreshDungonOwnBullets{"REFRESH_DUNGON_OWN_BULLETS"};
inline constexpr EventName<> kShowWeaponContent{"SHOW_WEAPON_CONTENT"};

// "Prefabs/UI/DungonCanvas", the home of the dungeon: the map of the period's cells, dragged up
// and down, the strip of its guns, the time left, and the rewards of a won cell.
class DungonController : public Component, public DragHandler {
 public:
  static void Describe(Type<DungonController>& type);

  // Opens the map screen if the game has it. The caller clears away its own screen.
  static Ref<SceneObject> Open();

  void OnRefreshDungonCell(int gotoCellInfoID, int preStandInfoID);
  void ResetOwnGunBullets();
  void AddOwnGun(int weaponID);
  void ShowWeaponContent();
  void OnClickBtnGun();
  void OnClickCloseWeapon();
  void OnClickLeftBtn();
  void OnClickRightBtn();
  void OpenTips();
  void CloseTips();
  void OnPressOpenBoxBtn();
  void OnPressCloseBoxBtn();
  void OnPressBackBtn();
  void QuitToMain();
  void OnClickBtnTalent();
  void RefreshAllUI();

  // The stand at the start of the map, and the view of the boss before the next unbeaten one.
  Ref<DungonCellController> GetBossOtherBoxIndex() const;
  float LimitMapRange() const;
  void CaculateStandIndexPos();
  static int GetCostPoint();
  const std::optional<BossAward>& pendingAward() const { return bossAward; }

  // LimitMapRange subtracts the background height from this. A background of 2136 gives 1136 -
  // 2136 = -1000 as the lowest resting y of the map.
  static constexpr float TargetScreenHeight = 1136;
  // One press of an arrow moves the strip by this much, so it has to match the spacing of the gun
  // items.
  static constexpr float gunWidth = 140;

 private:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void Build();
  void BuildCells();
  void ClearCells();
  void ShowCountdown(int seconds, std::string_view format);
  void ShowBalances();
  void ReturnFromLevel(int cellIndex, bool periodEnded);
  void ShowCompletion();
  void OnFlagArrived(int gotoCellInfoID, int preStandInfoID, DungonManager::Move move);
  void FlyAward(const std::vector<DungonLevelAward>& awards, const Ref<DungonCellController>& view);
  // From the amount given, else from what the counter shows.
  void FlyTo(const Ref<FlyingIcons>& fly, const Ref<UICurrencyTextChange>& counter,
             std::optional<int> from, int to);
  void OpenBoxCanvas();
  void AddAwardCard(Action<Ref<class DungonBossAwardItemCtrl>> fill);
  void AfterBoxCards();
  void ShowOwnGun();
  void ClearAllGun();
  void ScrollStrip(float target);
  void LeaveFor(int tab);
  float StartPosition() const;
  void UpdateDrag();
  void UpdateStrip();
  Ref<DungonCellController> ViewOf(int index) const;

  Ref<SceneObject> flyCanvas;
  Ref<FlyingIcons> flyGold;
  Ref<FlyingIcons> flyPoint;
  Ref<SceneObject> passLvPanel;
  Ref<Button> closePassLevelBtn;
  Ref<Text> completeText;
  Ref<SceneObject> tips;
  Ref<Button> openTipsBtn;
  Ref<Button> closeTipsBtn;
  Ref<Button> closeTipsMask;
  Ref<Text> dungonTips;
  Ref<Button> backBtn;
  Ref<Button> btnTalent;
  Ref<Text> expiredTime;
  Ref<SceneObject> cellPrefab;
  Ref<SceneObject> cellParent;
  Ref<SceneObject> cloudTrans;
  Ref<SceneObject> gunParent;
  Ref<SceneObject> gunContent;
  Ref<Button> btnGun;
  Ref<Button> btnWeaponClose;
  Ref<Button> btnLeft;
  Ref<Button> btnRight;
  Ref<SceneObject> boxCanvas;
  Ref<Button> openAwardBoxBtn;
  Ref<Button> closeAwardBoxBtn;
  Ref<SceneObject> awardParent;
  Ref<SceneObject> boxIcon_close;
  Ref<SceneObject> boxIcon_open;
  Ref<UICurrencyTextChange> textGolds;
  Ref<UICurrencyTextChange> textTalentPoint;
  float scrollSpeed = 10;
  float dragSpeed = 10;
  // Gap added below the cell that the map starts from. With no beaten boss to start from, the map
  // starts at y = -100.
  float limitOffset = 100;

  OrderedMap<int, Ref<DungonCellController>> cellDict;
  // May hold empty refs, which GetBossOtherBoxIndex skips, but the map is not placed while the
  // front one is empty.
  std::vector<Ref<DungonCellController>> cellList;
  int standInfoID = 0;
  int mLeftTime = 0;
  float mLastDelta = 0;
  std::optional<BossAward> bossAward;
  Ref<SceneObject> bossAwardPrefab;
  Ref<SceneObject> ownGunPrefab;
  std::vector<Ref<class DungonBossAwardItemCtrl>> bossAwardList;
  // Same order as the children of gunParent. Its size sets how far the strip can scroll left.
  std::vector<Ref<DungonOwnWeaponItemCtrl>> ownGuns;
  Tween cor1;
  Tween cor2;
  int mCostPoint = 0;
  // Resting height of the clouds. Pulling the map past its end stretches them above it, and
  // UpdateDrag shrinks them back.
  float cloudTransheight = 0;
  // True until the strip reaches its target. Both arrow handlers ignore presses meanwhile.
  bool mIsScroll = false;
  float mScrollTargetPosX = 0;
  // True while the map still has to travel to targetPos.
  bool mIsDragBg = false;
  Vec2 targetPos;
  // Map position minus pointer position at the start of a drag, which stops the map from jumping
  // to the finger.
  Vec2 offset;
  // Starts as true, since no finger is down. UpdateDrag pulls the map and clouds back only while
  // it is true.
  bool isEndDrag = true;
  // In spite of its name this is the lowest resting y of the map, and it is zero or negative.
  float limitMaxHeight = 0;
  float lastTouchY = 0;
};
