#pragma once

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

// The card that shows one reward ("results/reward_card"). It only shows: the caller stores the
// reward. Call one of the five fillings, once.
class CardItem : public Component {
 public:
  static void Describe(Type<CardItem>& type);

  void InitByWeaponFragment(int weaponId, int countBefore, int addCount);
  void InitByEquipmentFragment(int pieceId, int countBefore, int addCount);
  void InitByLevelItem(int itemId, int countBefore, int addCount);
  void InitByGold(int addCount);
  void InitByTalentPoint(int addCount);

  // Runs a fragment card's progress. `callback` follows only if that completes the set.
  void PlayAddAnimation(Action<> callback = {});
  // Raises the shown count to a larger total.
  void OnAddCount(int addCount);

 private:
  void FillFragments(std::string name, int countBefore, int addCount, int fullCount);
  void FillPlain(std::string name, int addCount);
  void ShowCount();
  void ShowProgress(float count);
  void TurnGreen();
  void ShowFull();

  Ref<Image> levelImg;
  Ref<Image> gunIcon;
  Ref<Image> goldIcon;
  Ref<Image> equipmentIcon;
  Ref<Image> talentPointIocn;
  Ref<Image> bgImg;
  Asset<Sprite> bgGreen;
  Ref<Text> textName;
  Ref<Text> textProgress;
  Ref<Text> textCount;
  Ref<Text> goldCountText;
  Ref<SceneObject> goProgressBlue;
  Ref<SceneObject> goPressGreen;
  Ref<SceneObject> itemBg;
  Ref<Slider> mSlider;

  Tween ltd;
  int preCount = 0;
  int targetCount = 0;
  int maxCount = 0;
  int mAddCount = 0;
  bool isNotFragment = false;
};
