#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"

namespace engine {

// The states and transitions that an Animator runs through. From content/animators, or inline. One
// that extends another and lists other `clips` overrides them.
class AnimatorController {
 public:
  struct Parameter {
    std::string name;
    bool isTrigger = false;
    float initial = 0;
  };

  struct Condition {
    enum class Test { Equal, NotEqual, Less, Greater, AtMost, AtLeast };
    bool Holds(float actual) const;

    int parameter = 0;
    Test test = Test::NotEqual;
    float value = 0;
  };

  struct Transition {
    int target = 0;
    std::vector<Condition> conditions;
    // In normalised time.
    std::optional<float> exitTime;
    float blendSeconds = 0;
  };

  struct Motion {
    float threshold = 0;
    Asset<Clip> clip;
  };

  struct State {
    // True for its last name, and for any longer ending of "Base Layer.<path>".
    bool IsName(std::string_view name) const;

    // With the sub-machines that it lies in: "Idle.Normal.Graze".
    std::string path;
    std::string tag;
    // Several are blended by a parameter.
    std::vector<Motion> motions;
    int blendParameter = -1;
    float speed = 1;
    int speedParameter = -1;
    std::vector<Transition> transitions;
    // Names of state behaviours, each with its settings.
    DataNode behaviours;
    // A state above the base layer plays over it, on what its clip drives, and is reached only by
    // Play.
    int layer = 0;
  };

  // A leading "Animators/" may be given or left out.
  static Asset<AnimatorController> Load(std::string_view path);
  static Asset<AnimatorController> FromData(const DataNode& data);

  // -1 when there is none.
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;
  // By its name under `clips`, or else its file's.
  Asset<Clip> FindClip(std::string_view name) const;

  std::vector<Parameter> parameters;
  std::vector<State> states;
  // From any state but their own target.
  std::vector<Transition> anyTransitions;
  int startState = 0;
};

}  // namespace engine
