#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/tables/table_data.h"

// A weapon's stock of bullets, with the time to the next free one and a button that buys the rest.
class UIWeaponBulletInfo : public Component {
 public:
  static void Describe(Type<UIWeaponBulletInfo>& type);

  void OnWeaponChange(Row<pellam::WeaponDefine> weapon);

 private:
  void OnCreate() override;
  void Update() override;
  void Redraw();
  void OnClickAdd();

  Ref<Button> btnAdd;
  Ref<Text> curBullets;
  Ref<Text> countDownText;
  // The parent of the ten pips.
  Ref<SceneObject> mTransPoint;
  Ref<SceneObject> transBg;
  Ref<SceneObject> endPos;
  // The screen's dollars, if it shows them.
  Ref<Text> text_Coins;

  Row<pellam::WeaponDefine> mWeapon;
  bool isCountDown = false;
};

// A bow's arrows as a row of marks.
class ArrowCountInfo : public Component {
 public:
  static void Describe(Type<ArrowCountInfo>& type);

  int MaxArrowCount() const { return static_cast<int>(Arrows.size()); }
  void Init(int cur, int total);
  void showCurrentArrow(int cur) { ShowUnused(mTotal - math::Clamp(cur, 1, mTotal)); }

 private:
  void ShowUnused(int count);

  std::vector<Ref<Image>> Arrows;
  Asset<Sprite> UnUsed;
  Asset<Sprite> Used;

  int mTotal = 0;
};
