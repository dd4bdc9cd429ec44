#pragma once

#include <string>

#include "engine/physics/contacts.h"
#include "game/targets/animation_player.h"

namespace engine {
class NavAgent;
}
class ShotHost;
class TargetExplodEffect;

// Left on a dead animal's trigger. In the later levels it alarms whoever comes upon the body.
class DeathLaterTriggerScript : public Component, public TriggerListener {
 public:
  static constexpr int kFirstLevel = 15;

  void OnTriggerEnter(const Ref<Collider>& other) override;

 private:
  void Start() override;
};

// Receives the events of the hostage's clips.
class FXAnimationEvent : public Component {
 public:
  static void Describe(Type<FXAnimationEvent>& type);

  void PlayFx();
  void AnimationEvent(const std::string& soundName);

 private:
  Ref<TargetExplodEffect> wemonExplodEffect;
};

// Keeps its object turned as another one is.
class FollowRotation : public Component {
 public:
  static void Describe(Type<FollowRotation>& type);

 private:
  void Update() override;

  Ref<SceneObject> target;
};

// Destroys an effect when it has played.
class Vemko_FX_Delete : public Component {
 public:
  static void Describe(Type<Vemko_FX_Delete>& type);

 private:
  void Start() override { Destroy(object(), DeleteTime); }

  float DeleteTime = 5;
};

// A target that walks to one place.
class TargetStateManager : public AnimationPlayer {
 public:
  static void Describe(Type<TargetStateManager>& type);

  void UpdateTargets();

 private:
  void Start() override { UpdateTargets(); }

  Ref<NavAgent> navAgents;
  Ref<SceneObject> targetTrans;
};

// Marks a place under the battle's view.
class TargetEnterLocation : public Component {
 public:
  static void Describe(Type<TargetEnterLocation>& type);

  void OnInit();

 private:
  Ref<ShotHost> view;
};
