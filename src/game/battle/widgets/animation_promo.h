#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "game/app/singleton.h"

// Plays a clip, by name, on every listening Animation that has it.
class AnimationManager : public Tarsk::SingleDataClass<AnimationManager> {
 public:
  void AddListen(const Ref<Animation>& animation) { s_listenList.push_back(animation); }
  void RemoveListen(const Ref<Animation>& animation) { std::erase(s_listenList, animation); }
  std::vector<Ref<Animation>> GetAllListen() const { return s_listenList; }
  void SenAnimationPlayMessage(std::string_view clipName) const;

 private:
  std::vector<Ref<Animation>> s_listenList;
};

// Lets its object's Animation listen while the object is shown.
class Animation_Listen : public Component {
  void OnCreate() override { s_animation = GetComponent<Animation>(); }
  void OnEnable() override { AnimationManager::Instance().AddListen(s_animation); }
  void OnDisable() override;

  Ref<Animation> s_animation;
};

// What the events of an interface clip can call.
class AnimationPromo : public Component {
 public:
  static void Describe(Type<AnimationPromo>& type);

 private:
  // On the descendant called ObjectName, and on all listeners.
  void AnimationPlay(std::string clipName);
  void AnimationPlay2(std::string clipName);
  void PlayAudioClip(std::string clipName);
  void StopAudioClip(std::string clipName);
  void AnimationEventInt(int value);

  std::string ObjectName;
};
