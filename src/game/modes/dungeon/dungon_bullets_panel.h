#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

// Bullets for the dungeon's guns: a supply cell of the map refills every gun for free, and in a
// battle an advertisement refills the empty gun in hand.
class DungonBulletsPanel : public Component {
 public:
  enum class BulletPanleType { RewardSupply, BattleGetByAD };

  static void Describe(Type<DungonBulletsPanel>& type);

  void OnInitBySupply(int cellIndex, int rowNum);
  // The cell is 0 in a battle.
  void OnInitGetByAD(int count, int weaponID);
  void OnClickBtn();
  void OnClickClose();

  // Where on the screen the bullets fly to.
  Vec3 endPos;
  Action<> onComplete;
  Action<> onGiveUp;

 private:
  void BindButtons();
  void OnAdPalyComplete();
  void TakeSupply();

  Ref<Button> btnClose;
  Ref<Button> btnGet;
  Ref<Text> titleText;
  Ref<Image> mBtnImg;
  Ref<SceneObject> BtnLoading;
  Asset<Sprite> icon_ad;
  // The get button watches an advertisement only in a battle, and looks it.
  Asset<Sprite> adButton;
  Ref<Text> textTitle;

  BulletPanleType type = BulletPanleType::RewardSupply;
  int mCellIndex = 0;
  int curUseWeapon = -1;
  int addCount = 0;
  int mCellRowNum = 0;
};
