#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "game/data/local/battle_parameters.h"

class PracticeShootView;

// The root of the battle rig. It opens the root panel of the mode, which starts the battle.
class Shoot : public Component {
 public:
  static void Describe(Type<Shoot>& type);

  void Init(GameType gameType);
  void WalkToTheEndOfRoom(const Ref<SceneObject>& endPos, float moveSpeed, Action<> callBack);
  void OnMoveOver();

  Ref<SceneObject> mTranShooter;
  Ref<Camera> uiCamera;

 private:
  void OnDisable() override;
  void LoadFinished(const Ref<SceneObject>& panel);
  void PracticeTypeLoadFinished(const Ref<SceneObject>& panel);
  Ref<SceneObject> CreatePanel(const Ref<SceneObject>& panel) const;

  Ref<Animation> cameraAni;
  Ref<PracticeShootView> praView;
  float aniSpeed = 1;
  bool isPlayCameraAni = true;
  std::vector<Ref<Camera>> mAllCamera;
};
