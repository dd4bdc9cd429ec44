#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"

class TargetManager;
class TargetObject;

// A gas cloud. While its effect lasts, it buffs the nearest enemy inside it once a second.
class N2Controller : public Component {
 public:
  static void Describe(Type<N2Controller>& type);

  void InitData(const Ref<TargetManager>& targetMgr, float radius, int buffID, int round);
  bool FindMonster();

 private:
  void Update() override;

  Ref<SceneObject> cloudEffect;
  Ref<AudioSource> gasSound;
  Ref<TargetManager> mTargetMgr;
  Ref<TargetObject> mTarget;
  float mAttackRadius = 0;
  int mTrigerBuffID = 0;
  int mRound = 0;
  float mLastUpdate = 0;
};
