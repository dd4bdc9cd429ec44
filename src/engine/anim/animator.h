#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/clip_driver.h"

namespace engine {

class Animator;

// A state of an Animator as it was when asked. An empty one matches no name.
struct StateInfo {
  bool IsName(std::string_view name) const {
    return state >= 0 && controller->states[state].IsName(name);
  }
  bool IsTag(std::string_view tag) const {
    return state >= 0 && controller->states[state].tag == tag;
  }
  // The clip that weighs most; none for an empty state.
  Asset<Clip> clip;
  // Laps played; it goes on growing after a clip's end.
  float normalizedTime = 0;
  float length = 0;
  Asset<AnimatorController> controller;
  int state = -1;
};

// Code that a controller attaches to a state. Each animator has its own, for each such state.
class StateBehaviour {
 public:
  using Factory = std::unique_ptr<StateBehaviour> (*)();
  static bool Register(std::string_view name, Factory factory);

  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator& animator, const StateInfo& state) {}
  virtual void OnStateUpdate(Animator& animator, const StateInfo& state) {}
  virtual void OnStateExit(Animator& animator, const StateInfo& state) {}

  // What the controller wrote after the behaviour's name.
  DataNode settings;
};

// Runs a controller's state machine. Hiding its object takes it back to the start; disabling the
// component only stops it. Unknown parameters are ignored. Fields: controller, speed, unscaledTime.
class Animator : public ClipDriver {
 public:
  static void Describe(Type<Animator>& type);

  const Asset<AnimatorController>& controller() const { return controller_; }
  void SetController(Asset<AnimatorController> controller);
  // Back to the start state and the parameters' first values.
  void Reset();

  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  // Stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  float GetFloat(std::string_view name);
  int GetInt(std::string_view name) { return static_cast<int>(GetFloat(name)); }
  bool GetBool(std::string_view name) { return GetFloat(name) != 0; }

  // These answer false for an unknown state. Without a time, a state that is playing goes on.
  // A state of a higher layer starts over the base layer's, which goes on beneath it.
  bool Play(std::string_view state, std::optional<float> normalizedTime = {});
  // Only a state of that layer.
  bool Play(std::string_view state, int layer, std::optional<float> normalizedTime = {});
  bool CrossFade(std::string_view state, float seconds, std::optional<float> normalizedTime = {});
  bool HasState(std::string_view state) const;

  // During a transition, the current state is the one being left.
  StateInfo currentState();
  StateInfo nextState();
  bool inTransition() const { return playing_.size() > 1; }
  // What plays on a layer above the base; an empty state once a clip that plays once has ended.
  StateInfo layerState(int layer);
  // As in "Empty -> Move".
  bool IsTransition(std::string_view name);

  void Sample() override;
  // The frame calls this; code may too, to apply a change at once.
  void Advance(float seconds) override;

  float speed = 1;

 private:
  struct Playing {
    int state = 0;
    float time = 0;  // Normalised.
    float weight = 1;
    bool starting = true;
  };
  using Hook = void (StateBehaviour::*)(Animator&, const StateInfo&);

  void OnDisable() override;
  void Validate() const override;
  bool Prepare();
  // The two clips that a state is between, and the second one's share.
  std::tuple<Asset<Clip>, Asset<Clip>, float> MotionsOf(int state) const;
  float LengthOf(int state) const;
  StateInfo InfoOf(const Playing& playing) const;
  bool TryTransitions(const std::vector<AnimatorController::Transition>& transitions,
                      bool toItself);
  void Enter(int state, float blendSeconds, float normalizedTime);
  void AdvanceBlend(float seconds);
  void AdvanceLayers(float seconds);
  void Tell(const Playing& playing, Hook hook);

  Asset<AnimatorController> controller_;
  std::vector<float> values_;
  // The last one is fading in over all before it.
  std::vector<Playing> playing_;
  // By layer, above the base.
  std::map<int, Playing> layers_;
  float blendSeconds_ = 0;
  std::map<int, std::vector<std::shared_ptr<StateBehaviour>>> behaviours_;
};

}  // namespace engine

// At file scope: lets controllers name the class under `behaviours`.
#define REGISTER_STATE_BEHAVIOUR(Class)                                            \
  [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(kBehaviour, __COUNTER__) = \
      ::engine::StateBehaviour::Register(                                          \
          #Class,                                                                  \
          []() -> std::unique_ptr<::engine::StateBehaviour> { return std::make_unique<Class>(); })
