#pragma once

#include "engine/prelude.h"
#include "engine/tween/tween.h"

namespace engine {
class Animation;
class Button;
class Text;
}  // namespace engine

class PlayerInfo;

// The end of a ranking step ("Prefabs/UI/RankingSettlePanel"). A win counts the step and leaves by
// itself; after a loss the player leaves with the quit button, and the same step waits.
class RankingSettlePanel : public Component {
 public:
  static void Describe(Type<RankingSettlePanel>& type);

  // `callBack` leaves the battle.
  void ShowWinOrFail(Ref<PlayerInfo> CurPlayer, bool isWin, Action<> callBack);
  static void OnChangeRankLevel();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void ShowWin(int score);
  void ShowFail();
  void OnClickQuit();
  Task ShowTime();

  Ref<SceneObject> goWin;
  Ref<SceneObject> goFail;
  Ref<Text> score;
  Ref<Text> textTime;
  Ref<Button> btnFailQuit;
  Ref<SceneObject> goFx;
  Ref<SceneObject> fxTrans;

  Action<> doJob;
  Tween ltd;
  TaskHandle corTimer;
  Ref<SceneObject> go_Fx;
};
