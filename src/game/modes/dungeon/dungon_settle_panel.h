#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "game/data/tables/table_data.h"

class PlayerInfo;

// The end of a dungeon battle: won or lost. A win pays the level's rewards and marks the cell for
// the map, which moves the player there when the lobby is back.
class DungonSettlePanel : public Component {
 public:
  static void Describe(Type<DungonSettlePanel>& type);

  void OnDungonSettle(Ref<PlayerInfo> player, bool isWin, Action<> callBack);
  void PlayFx();

  // Pays one reward entry of a won level.
  static void Grant(const struct DungonLevelAward& award);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void ShowFail();
  void Continue();

  Ref<SceneObject> goRewardItem;
  Asset<Sprite> goldIcon;
  Ref<Text> score;
  Asset<Sprite> talentIcon;
  Ref<SceneObject> transWin;
  Ref<SceneObject> tranFail;
  Ref<Button> btnFailQuit;
  Ref<Button> mButton;
  Ref<SceneObject> goFx;
  Ref<SceneObject> fxTrans;
  Ref<Animation> winAni;

  Action<> doJob;
  Tween ltd;
  Ref<SceneObject> go_Fx;
  bool left = false;
};
