#pragma once

#include "engine/prelude.h"
#include "game/data/local/battle_parameters.h"

class CsGameView;

// What the room battle's hub needs of its result screen.
class RoomResultScreen : public Component {
 public:
  virtual void showWinOrLose(const Orv::Data::PlayerShootParam& result) = 0;

  Ref<CsGameView> csView;
};

// The hub of the room-battle mode. It opens that mode's screens in the interface's orientation.
class CsGameView : public Component {
 public:
  static void Describe(Type<CsGameView>& type);

  void ShowMainPanel();
  // With the last battle's result as it stands now.
  void showWinOrlose();
  void DoJobPractice(int stageId);

 private:
  void loadFinished(Ref<SceneObject> panel);

  Orv::Data::PlayerShootParam mParam;
};
