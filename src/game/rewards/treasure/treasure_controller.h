#pragma once

#include <optional>
#include <vector>

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/tables/records/mode_records.h"

class GameView;
class TreasureBoxCtrl;

// The folding bar of the lobby's level map that shows the next treasure: three boxes that stars or
// crowns open, the player's total and a tip with the prize.
class TreasureController : public Component {
 public:
  static constexpr int unLockLevel = 10;
  static constexpr float openHeight = 510;
  static constexpr float closeHeight = 240;
  static constexpr float openBtnHeight = -440;
  static constexpr float closeBtnHeight = -170;

  static void Describe(Type<TreasureController>& type);

  void RefreshBoxInfo();
  void RefreshRedSign();
  void OnClickOpenBtn();
  void ShowGunTip(int gunID, int fragmentCount, Vec3 pos);

 private:
  void OnCreate() override;
  void Start() override;
  // Boxes 1 and 2 and the third box's bar show only while the bar is unfolded.
  void Fold(bool folded);

  Ref<SceneObject> starIcon;
  Ref<SceneObject> crownIcon;
  Ref<Text> allNumber;
  Ref<Button> openBtn;
  Ref<SceneObject> gunTips;
  Ref<SceneObject> arrowUp;
  Ref<SceneObject> arrowDown;
  Ref<SceneObject> BgTran;
  std::vector<Ref<TreasureBoxCtrl>> boxArray;
  std::vector<Ref<SceneObject>> gunLevels;
  Ref<Image> gunIcon;
  Ref<Text> fragmentNum;
  Ref<SceneObject> redSign;
  Ref<GameView> gv;
  bool mIsOpen = false;
  Ref<SceneObject> mBtnRectTran;
  float mTipX = 0;
  std::optional<pellam::TreasureBoxDefine> boxData;
};
