#pragma once

#include "engine/prelude.h"

class ShootView;

// Holds the targets, their signs and the level's clock while an offer covers the battle.
class PauseCtrl : public Component {
 public:
  static void Describe(Type<PauseCtrl>& type);

  void PauseOrStart(bool isPause);

  bool Pause = false;

 private:
  Ref<ShootView> view;
};

// The button that asks to leave the battle.
class PauseManager : public Component {
 public:
  void QuitGame();

 private:
  void Start() override;
};
