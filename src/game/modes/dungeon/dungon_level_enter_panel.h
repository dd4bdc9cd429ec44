#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"

// Opened from a selectable battle cell: the score that wins it, the gun it wants and what it pays,
// and the way into the level.
class DungonLevelEnterPanel : public Component {
 public:
  static void Describe(Type<DungonLevelEnterPanel>& type);

  void OnInit(int levelID, int cellIndex, int rowNum, int cellType);
  void OnClickEnter();
  void OnClickClose();
  int level() const { return levelId; }

 private:
  void Start() override;

  Ref<Text> textTargetScore;
  Ref<Button> btnEnter;
  Ref<Button> btnClose;
  Ref<Image> weaponShow;
  Asset<Sprite> weapon_rifle;
  Asset<Sprite> weapon_shotgun;
  Ref<SceneObject> goRewardItem;
  Asset<Sprite> goldIcon;
  Asset<Sprite> talentIcon;
  Ref<Animation> mAni;

  int levelId = 0;
  int mCellIndex = 0;
  int mCellRowNum = 0;
  int mCellDungonType = 0;
  float aniLength = 0;
  bool closing = false;
};
