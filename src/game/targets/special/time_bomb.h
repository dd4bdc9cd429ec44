#pragma once

#include <string>
#include <vector>

#include "game/targets/animation_player.h"

namespace engine {
class Animation;
class AudioSource;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

// A barrel that blows up when its countdown ends, unless the player has shot it by then.
class TimeBombTarget : public AnimationPlayer {
 public:
  static void Describe(Type<TimeBombTarget>& type);
  // Seconds and hundredths: "01:50".
  static std::string FormatTime(float seconds);

  bool PauseAnimation() override { return PauseAnimation(0); }
  bool PauseAnimation(float factor) override;
  float idle() override;
  float reaction() override { return idle(); }
  float hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) override;
  float death(const ShootResultPtr& sr, const ShootDataPtr& data) override;
  bool IsAnimPause() override { return isStop; }
  bool IsDanGer() const;

 private:
  void Start() override;
  void Update() override;
  void ShowTime();
  void Crushing();
  void ThrowChunks(const SceneObject& frame);
  // It hides engine::Destroy.
  void Destroy();

  std::vector<Ref<SceneObject>> Chunks;
  std::vector<Ref<SceneObject>> HidingObjs;
  float ExplosionForce = 200;
  float ChunksRotation = 20;
  // The target is removed `time` seconds after the explosion.
  bool DestroyAftertime = true;
  float time = 15;
  Ref<SceneObject> FX;
  // The countdown is armed, and has this long to go.
  bool AutoDestroy = true;
  float AutoDestTime = 2;
  Ref<Text> TimeText;
  Ref<Image> clock;
  std::vector<Ref<ParticleSystem>> bombPars;
  Ref<AudioSource> mAudioSource;
  bool isStop = false;
  bool hasExploded = false;
};

// A warning sign that hovers over a target which is about to explode.
class BlastingPromptCtrl : public Component {
 public:
  static void Describe(Type<BlastingPromptCtrl>& type);

  void OnInit(const Ref<TargetObject>& target);
  void OnExplode();

  Ref<SceneObject> goRoot;

 private:
  void Update() override;
  void Enter();
  void OnPlayTipAni();

  Ref<Animation> mAni;
  Ref<SceneObject> blastTrans;
  bool isEnter = false;
};
