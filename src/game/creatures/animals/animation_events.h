#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/prelude.h"

class NormalBehavior;

// Receives the events of an animal's attack clip.
class AnimatEventCtrl : public Component {
 public:
  static void Describe(Type<AnimatEventCtrl>& type);

  void AnimalAttackBegin(float animSpeed);
  void AnimalAttackEnd() { AnimalAttackBegin(1); }
  void HitEvent();

 private:
  void OnCreate() override { anim = GetComponent<Animator>(); }

  Ref<Animator> anim;
  Ref<NormalBehavior> m_normalBehavior;
};

// Plays the sounds that a clip's events name.
class AnimatSoundEvent : public Component {
 public:
  static void Describe(Type<AnimatSoundEvent>& type);

  void AnimSoundEvt(const std::string& soundName);

 private:
  // By the names that the events use.
  OrderedMap<std::string, Asset<AudioClip>> soundClips;
};
