#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/modes/dungeon/dungon_manager.h"

class FlyingIcons;

namespace tarsk {
class TweenMoveRectTransformOffset;
}

// The view of one cell of the dungeon map: its floor, its kind, the selection marker and the stand
// flag. A selectable cell opens the panel of its kind; a broken one melts away.
class DungonCellController : public Component {
 public:
  static void Describe(Type<DungonCellController>& type);

  // The icon slot of each kind; none for the start cell.
  static std::optional<int> IconSlot(int dungonType, int boxIndex);

  void InitData(const DungonCell& cell);
  void RefreshCell(const DungonCell* cell);
  void HideKindIcon();
  void ShowKindIconByType(int dType, bool isGray);
  void Resort(int index);
  void OnPressOpenBtn();
  void OpenBulletBox();
  void EnterGunFactory();
  void EnterLevel();
  void BrokenCell();
  void HideCellInfo();
  void StandFlagMove(Vec3 position, Action<> callback);
  Vec3 GetStandFlagPos() const;
  Vec2 GetCellPos() const;
  const std::optional<DungonCell>& GetCell() const { return mCell; }

  Ref<SceneObject> flyCanvas;
  Ref<FlyingIcons> flyGold;
  Ref<FlyingIcons> flyPoint;

 private:
  void OnCreate() override;
  void OnFlagArrived(Action<> callback);
  void StopBobbing();
  static void Bob(const Ref<tarsk::TweenMoveRectTransformOffset>& tween);

  Ref<Button> openBtn;
  Ref<Image> floorBg;
  Ref<SceneObject> selectEffect;
  Ref<SceneObject> standEffect;
  std::vector<Ref<Image>> kindIcons;
  std::vector<Ref<Image>> kindIcons_gray;
  Asset<Material> meltMat;
  Asset<Sprite> floor_cur;
  Asset<Sprite> floor_next;
  Asset<Sprite> floor_after;
  std::vector<Ref<SceneObject>> goFxStar;

  std::optional<DungonCell> mCell;
  Vec2 flagHome;
  Vec2 markerHome;
  Ref<tarsk::TweenMoveRectTransformOffset> mCellMove;
  Ref<tarsk::TweenMoveRectTransformOffset> mStandMove;
  Ref<tarsk::TweenMoveRectTransformOffset> mSelectMove;
};
