#pragma once

#include <map>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/timers.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "game/data/tables/data_manager.h"

class GameMateCtrl;
class GameMatePanel;
class UIBookMarkPanel;

// The events by which the mate screen's parts keep each other up to date.
namespace MateEvents {
// No argument: the shown mate's state and header.
inline constexpr char SET_GAMEMATE_INFO[] = "SET_GAMEMATE_INFO";
// A piece id and whether it is complete: its look on the model.
inline constexpr char SET_MATE_EQUIPMENT[] = "SET_MATE_EQUIPMENT";
// A piece id: where it is found.
inline constexpr char SHOW_EQUIP_ORIGIN[] = "SHOW_EQUIP_ORIGIN";
}  // namespace MateEvents

// Whether a piece counts as complete on the mate screen: collected, and none of it still to fly in.
bool IsPieceComplete(const pellam::MateEquipmentDefine& piece);

// One piece of the shown mate's equipment: its icon and how many fragments of it are collected.
class MateEquipmentItem : public Component {
 public:
  static void Describe(Type<MateEquipmentItem>& type);

  void OnInit(Row<pellam::MateEquipmentDefine> piece, int equipedCount,
              Row<pellam::GameMateDefine> mate, Ref<GameMatePanel> panel);
  // A flying fragment has arrived: the pending fragments count from now on.
  void OnReceiveFragment();

 private:
  void OnCreate() override;
  void OnDestroy() override { ltd.Kill(); }

  void ShowOrigin();
  void ShowComplete();
  void ShowCount(int count);
  void Filled();

  Ref<Image> icon;
  Ref<SceneObject> textTrans;
  Ref<Text> textCur;
  Ref<Text> textAll;
  Ref<Slider> mSlider;
  Ref<Image> imgCollectComplete;
  Ref<Button> button;

  Ref<GameMatePanel> gameMatePanel;
  Row<pellam::MateEquipmentDefine> mateEquipment;
  Tween ltd;
  int curCount = 0;
};

// The mate screen, the scene "Game_Mate": every mate as a button, the shown one as a model with
// her pieces below, the fragments won since the last visit flying into them.
class GameMatePanel : public Component {
 public:
  static constexpr int ITEM_COUNT = 8;
  static constexpr int kCellsInRow = ITEM_COUNT / 2;
  static constexpr float kMateZeroContentY = 210;

  static void Describe(Type<GameMatePanel>& type);

  Asset<Sprite> LoadSprite(const std::string& name);
  void OnClickBtn(Ref<SceneObject> button);
  void OnClickBtnChange(Ref<SceneObject> button);
  void OnClickEquip();
  void OnClickBack();
  void SetMateInfo();

 private:
  struct MateButton {
    Ref<SceneObject> button;
    Row<pellam::GameMateDefine> mate;
  };

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

  void OnInitData();
  static void CheckShowRedPoint(int mateId, const Ref<SceneObject>& button);
  void CreatMateModel(int mateId);
  void InitEquipmentState(Row<pellam::GameMateDefine> mate);
  void CancelFlight();
  static int CheckEquipedFragment(int pieceId);
  Ref<SceneObject> CloneItem(int pieceId);
  static void RandomPos(const Ref<SceneObject>& icon);
  void StartFlight();
  Task Fly(Ref<SceneObject> icon, Ref<MateEquipmentItem> cell);
  void ShowLockedTip();
  const MateButton* Find(const Ref<SceneObject>& button) const;
  int IndexOf(int mateId) const;

  Ref<SceneObject> buttonPoint;
  Ref<SceneObject> goEquipment;
  Ref<SceneObject> content;
  // The cells stand in two centred rows under content, half of the pool in each, so that an odd
  // piece does not stand alone at the left.
  Ref<SceneObject> upperRow;
  Ref<SceneObject> lowerRow;
  Ref<Button> btnEquip;
  Ref<SceneObject> goLocked;
  Ref<SceneObject> goEquiped;
  Ref<Text> textCount;
  Ref<SceneObject> modelTrans;
  Ref<SceneObject> modelPoint;
  Ref<SceneObject> goFlyIcon;
  Ref<Button> btnLeft;
  Ref<Button> btnRight;
  Ref<UIBookMarkPanel> boolMark;
  Ref<Text> textGolds;
  Ref<Text> textTalentPoint;

  std::vector<MateButton> gameMateList;
  Asset<SpriteAtlas> m_spriteAtlas;
  OrderedMap<int, Ref<MateEquipmentItem>> tempFragments;
  Vec3 contentPos;
  TimerHandle ltd;
  Ref<SceneObject> preSelect;
  Row<pellam::GameMateDefine> curGameMate;
  int curMateId = -1;
  std::vector<Ref<MateEquipmentItem>> mateEquipmentItems;
  std::vector<std::pair<Ref<SceneObject>, Ref<MateEquipmentItem>>> mDic;
  bool init = false;
  Ref<GameMateCtrl> gameMateCtrl;
  std::vector<TaskHandle> ltdList;
};
