#pragma once

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

// The battle panel's button that arms a level item for the next shot, or offers some.
class BattleNormalLevelItemCtrl : public Object {
 public:
  BattleNormalLevelItemCtrl(const Ref<SceneObject>& root, int itemID);

  // Not in the first levels, and not in every fifth.
  static bool IsOfferedIn(int level);

  bool IsItem(int itemID) const { return itemID == levelItemID; }
  void SelectItem(bool show);
  void RefreshItemCount();

 private:
  void OnRelease() override { ltd.Kill(); }
  void OnClickLevelItem();

  Ref<Button> itemBtn;
  Ref<SceneObject> itemSelected;
  Ref<Text> itemNum;
  int levelItemID = 0;
  int number = 0;
  Tween ltd;
};
