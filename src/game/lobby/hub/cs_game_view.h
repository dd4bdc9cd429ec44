#pragma once

#include "engine/prelude.h"
#include "game/data/local/battle_parameters.h"

class CsGameView;
class GameMediator;
class GameView;

// What the room battle's hub needs of its result screen.
class RoomResultScreen : public Component {
 public:
  virtual void showWinOrLose(const Orv::Data::PlayerShootParam& result) = 0;

  Ref<CsGameView> csView;
  // The lobby's view, which shows what follows.
  Ref<GameView> gameView;
};

// The hub of the room-battle mode. It opens that mode's screens in the interface's orientation.
class CsGameView : public Component {
 public:
  static void Describe(Type<CsGameView>& type);

  // The lobby's mediator, which this hub shares.
  void registerMediator(const Ref<GameMediator>& mediator) { mGameMediator = mediator; }
  void ShowMainPanel();
  // With the last battle's result as it stands now.
  void showWinOrlose();
  void DoJobPractice(int stageId) { PlayStage(stageId); }
  static void PlayStage(int stageId);
  // The stage after the highest one won, or the last one.
  static int NextStage();
  // The result screens' way on. Their own buttons start the next stage, so it has nothing to add.
  void OnLevelEnter() {}

 private:
  void Start() override;
  void loadFinished(Ref<SceneObject> panel);
  void OnEnterCSLevel(int stageId);

  Orv::Data::PlayerShootParam mParam;
  Ref<GameMediator> mGameMediator;
};
