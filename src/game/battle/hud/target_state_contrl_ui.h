#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"

class TargetItemUI;
class TargetManager;
class TargetObject;

// The display of a wave: its start banner, the count of its targets, and for each target an arrow
// at the screen's edge and a sign that runs along a track while the target is out.
class TargetStateContrlUI : public Component {
 public:
  static void Describe(Type<TargetStateContrlUI>& type);

  void OnWaveInit(const Ref<TargetManager>& targetMgr, int currRound);
  // Shows the size of a wave that has not started.
  void SetTargetCount(const Ref<TargetManager>& targetMgr, int currRound);
  // A target counts once, however often it is reported.
  void OnTargetDie(const Ref<TargetObject>& target);
  void OnChangeTargetSpeed();
  void OnPauseOrStart(bool isPause);
  void OnGameOver();

  void PlayReadyAni();
  float ReadyTime() const;
  void PauseReadyAni(bool isPause);
  void ShowOrHideTapTips(bool isShow);

 private:
  friend class TargetItemUI;

  void OnReset(int count);
  void OnTargetActive();
  void CountOneGone();
  void ShowCount(int left, int all);

  Ref<SceneObject> slider;
  Ref<SceneObject> startPos;
  Ref<SceneObject> endPos;
  Ref<Text> targetCount;
  Ref<SceneObject> tapTips;
  Ref<Animation> goAni;
  Ref<Animation> tapAni;

  std::vector<Ref<TargetItemUI>> signs;
  int currRoundTargetCount = 0;
  int residueTargetCount = 0;
};
