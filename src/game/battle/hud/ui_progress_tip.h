#pragma once

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

// For beginners: a ring of points that light up while a shot is being prepared.
class UIProgressTip : public Component {
 public:
  static void Describe(Type<UIProgressTip>& type);

  bool Open() const;
  void OnPrepareShoot(float seconds);
  void OnCancelPrepare();

 private:
  void OnCreate() override;
  void Update() override;

  void PlayRotateAni(float share);
  void OnReset();

  Ref<SceneObject> parentTrans;
  Ref<SceneObject> goPoint;
  int maxCount = 12;

  std::vector<Ref<Image>> pointList;
  Tween unwinding;
  float timer = 0;
  float length = 0;
  float progress = 0;
  bool startTiming = false;
};

// The strip of levels. It only holds its marks and their pictures.
class LevelProgressInfo : public Component {
 public:
  static void Describe(Type<LevelProgressInfo>& type);

 private:
  std::vector<Ref<SceneObject>> mTrans;
  Asset<Sprite> bossImg;
  Asset<Sprite> goldImg;
};
