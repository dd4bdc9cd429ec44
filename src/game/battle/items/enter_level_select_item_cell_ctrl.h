#pragma once

#include "engine/messaging/event_bus.h"

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/battle/items/level_item_manager.h"

inline constexpr EventName<int> kAdSelectItem{"ADSelectItem"};
inline constexpr EventName<> kUseItemCloseGuide{"USEITEM_CLOSE_GUIDE"};
inline constexpr EventName<int, Asset<Sprite>> kViewAdForItem{"VIEW_AD_FOR_ITEM"};
// A level item's cell. Before a level it selects the item, or asks for an advertisement when none
// is owned; in the battle it pops in and counts down a timed item.
class EnterLevelSelectItemCellCtrl : public Component {
 public:
  static void Describe(Type<EnterLevelSelectItemCellCtrl>& type);

  void InitData(int itemID, const Asset<SpriteAtlas>& atlas);
  void InitDataInBattle(int itemID, const Asset<SpriteAtlas>& atlas,
                        Action<LevelItemsDefine> shown);
  void CountDown(Action<> cb);
  void Hide() { itemIcon->object()->SetActive(false); }
  void HideDoubleScore();
  void OnPause(bool isPause);
  int GetItemID() const { return mItemData.ID; }

  // 0 while the cell is not selected.
  int selectItemID = 0;

 private:
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override { callback = nullptr; }

  void Load(int itemID, const Asset<SpriteAtlas>& atlas);
  void ShowOwned();
  void Select(bool selected);
  void OnClickBgBtn();
  void ShowSelectItem(int itemID);
  void AimCancelHideBuff(bool show);
  void Tick();

  Ref<Button> bgBtn;
  Ref<SceneObject> selectBg;
  Ref<SceneObject> addIcon;
  Ref<SceneObject> itemCountBg;
  Ref<Text> itemCount;
  Ref<Image> itemIcon;
  Ref<SceneObject> countDownBg;
  Ref<Image> countDownBorder;
  Ref<SceneObject> powerIcon;

  LevelItemsDefine mItemData;
  Action<> callback;
  bool mRequireViewAd = false;
  bool mBtnAndMsgBlock = false;
  bool IsUpdate = false;
  bool isPaused = false;
  int mLastTime = 0;
  float mLastUpdateTime = 0;
};
