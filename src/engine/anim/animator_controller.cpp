/*
 * Builds an AnimatorController from a data document and answers lookups by name on the finished
 * one. Load finds the document and passes it to FromData, which first merges in a base if one is
 * named and then runs a ControllerReader over the result. The reader turns the names of parameters
 * and states into indices as it goes, so the lists in made_ must hold them before anything refers
 * to them. A name that leads nowhere fails at the node that wrote it.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <array>

#include "engine/assets/codec.h"
#include "engine/assets/content.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr float kUsualBlendSeconds = 0.15f;

// Reads a controller's document.
class ControllerReader {
 public:
  explicit ControllerReader(const DataNode& data) : data_(data) {}

  // States are entered by path before the body of the first one is read, so that a transition may
  // name a state further down. The index it keeps stays right because the list no longer changes.
  // The result is moved out, so a reader serves for one call.
  AnimatorController Read() {
    data_.AllowOnly({"parameters", "clips", "start", "states", "machines", "any"});
    const DataNode parameters = data_["parameters"];
    for (const auto& [name, kind] : parameters.entries()) ReadParameter(name, kind);
    const DataNode states = data_.Require("states");
    // The default start state is index 0, which needs at least one state to point at.
    if (states.entries().empty()) states.Fail("a controller needs a state");
    for (const DataNode::Entry& entry : states.entries()) made_.states.push_back({entry.key});
    for (AnimatorController::State& state : made_.states) ReadState(states[state.path], state);
    made_.anyTransitions = ReadTransitions(data_["any"]);
    if (const DataNode start = data_["start"]) made_.startState = StateNamed(start);
    return std::move(made_);
  }

 private:
  // A parameter is given as a kind or as its first value: "trigger" starts at 0 and sets
  // isTrigger, while 1.5 is a plain number that starts at 1.5. The other kind words leave no mark,
  // since values are floats throughout.
  void ReadParameter(const std::string& name, const DataNode& kind) {
    constexpr std::array kKinds{"trigger", "bool", "int", "float"};
    const bool named = std::ranges::count(kKinds, kind.text()) > 0;
    made_.parameters.push_back({name, kind.text() == "trigger", named ? 0 : kind.As<float>()});
  }

  int ParameterNamed(const DataNode& where, std::string_view name) const {
    const int index = made_.FindParameter(name);
    if (index < 0) where.Fail(Format("there is no parameter '{0}'", name));
    return index;
  }

  // A sub-machine's name stands for the first state in it.
  int StateNamed(const DataNode& name) const {
    // A state's own name goes first. The loop runs just when that finds nothing, and takes the
    // first state listed under "name.", so "Idle" can lead to "Idle.Normal.Graze".
    int index = made_.FindState(name.text());
    for (size_t i = 0; index < 0 && i < made_.states.size(); ++i) {
      if (made_.states[i].path.starts_with(name.text() + ".")) index = static_cast<int>(i);
    }
    if (index < 0) name.Fail(Format("there is no state '{0}'", name.text()));
    return index;
  }

  Asset<Clip> ClipNamed(const DataNode& name) const {
    const DataNode listed = name.isScalar() ? data_["clips"][name.text()] : DataNode();
    if (!listed) return name.As<Asset<Clip>>();
    // The new name goes on a copy, so the clip it came from keeps its own. Two states that use one
    // listed name get separate copies.
    auto clip = MakeAsset<Clip>(*listed.As<Asset<Clip>>());
    clip->name = name.text();
    return clip;
  }

  // A lone "Jump" tests for not 0 and "not Jump" for 0, both through the default value. "Speed >=
  // 0.5" finds its sign at index 5, which is AtLeast.
  AnimatorController::Condition ReadCondition(const DataNode& node) const {
    using Test = AnimatorController::Condition::Test;
    // Must keep the order of Test, because the position found here is cast to it.
    constexpr std::array kSigns{"==", "!=", "<", ">", "<=", ">="};
    const std::vector<std::string> words = SplitNonEmpty(node.text(), ' ');
    if (words.size() == 1) return {ParameterNamed(node, words[0]), Test::NotEqual};
    if (words.size() == 2 && words[0] == "not")
      return {ParameterNamed(node, words[1]), Test::Equal};
    // A wrong number of words also yields end(), so one check below covers both mistakes.
    const auto sign = words.size() == 3 ? std::ranges::find(kSigns, words[1]) : kSigns.end();
    if (sign == kSigns.end()) node.Fail("a condition is 'Name', 'not Name' or 'Name == 4'");
    return {ParameterNamed(node, words[0]), static_cast<Test>(sign - kSigns.begin()),
            DataNode::Scalar(words[2], node.location()).As<float>()};
  }

  std::vector<AnimatorController::Transition> ReadTransitions(const DataNode& list) const {
    std::vector<AnimatorController::Transition> transitions;
    for (const DataNode& node : list.items()) {
      node.AllowOnly({"state", "when", "exit", "blend"});
      AnimatorController::Transition transition{StateNamed(node.Require("state"))};
      const DataNode when = node["when"];
      for (const DataNode& condition : when.isScalar() ? std::vector{when} : when.items()) {
        transition.conditions.push_back(ReadCondition(condition));
      }
      // A transition with neither `when` nor `exit` waits for one full lap. With `when`, it has no
      // exit time unless one is written.
      transition.exitTime = node.Get("exit", when ? std::nullopt : std::optional(1.0f));
      transition.blendSeconds = node.Get("blend", kUsualBlendSeconds);
      transitions.push_back(std::move(transition));
    }
    return transitions;
  }

  void ReadState(const DataNode& node, AnimatorController::State& state) const {
    node.AllowOnly({"clip", "clips", "by", "speed", "speedBy", "tag", "behaviours", "to", "layer"});
    if (const DataNode clip = node["clip"]) state.motions.push_back({0, ClipNamed(clip)});
    const DataNode blended = node["clips"];
    for (const auto& [threshold, clip] : blended.entries()) {
      state.motions.push_back(
          {DataNode::Scalar(threshold, clip.location()).As<float>(), ClipNamed(clip)});
    }
    // Thresholds written as 4, 0, 1.5 end up as 0, 1.5, 4; equal ones keep their written order.
    std::ranges::stable_sort(state.motions, {}, &AnimatorController::Motion::threshold);
    if (blended) state.blendParameter = ParameterNamed(node, node.Require("by").text());
    if (const DataNode by = node["speedBy"]) state.speedParameter = ParameterNamed(by, by.text());
    state.speed = node.Get("speed", 1.0f);
    state.tag = node.Get<std::string>("tag", "");
    state.layer = node.Get<int>("layer", 0);
    state.behaviours = node["behaviours"];
    state.transitions = ReadTransitions(node["to"]);

    const DataNode machines = data_["machines"];
    for (const auto& [machine, shared] : machines.entries()) {
      shared.AllowOnly({"to"});
      // The dot keeps machine "Idle" from claiming "Idle2.Run". Nested machines both apply, and
      // what they share comes after the state's own transitions.
      if (!state.path.starts_with(machine + ".")) continue;
      const auto inherited = ReadTransitions(shared["to"]);
      state.transitions.insert(state.transitions.end(), inherited.begin(), inherited.end());
    }
  }

  DataNode data_;
  AnimatorController made_;
};

}  // namespace

// The results stand in the order of Test, which serves as the index. Equality is exact, with no
// tolerance.
bool AnimatorController::Condition::Holds(float actual) const {
  const bool results[] = {actual == value,  actual != value, (actual < value),
                          (actual > value), actual <= value, actual >= value};
  return results[static_cast<int>(test)];
}

bool AnimatorController::State::IsName(std::string_view name) const {
  constexpr std::string_view kLayer = "Base Layer.";
  if (name.starts_with(kLayer)) return path == name.substr(kLayer.size());
  // "Graze" and "Normal.Graze" fit "Idle.Normal.Graze", but "raze" does not, as no dot precedes
  // it. Sizes are compared first because equal ones would put the index before the start of the
  // path.
  return path.ends_with(name) &&
         (path.size() == name.size() || path[path.size() - name.size() - 1] == '.');
}

Asset<AnimatorController> AnimatorController::Load(std::string_view path) {
  constexpr std::string_view kFolder = "animators/";
  if (ToLower(path).starts_with(kFolder)) path.remove_prefix(kFolder.size());
  const std::optional<DataNode> data = Content::ExtendedYaml("animators", path);
  return data ? FromData(*data) : nullptr;
}

Asset<AnimatorController> AnimatorController::FromData(const DataNode& data) {
  if (const DataNode name = data["extends"]) {
    const std::optional<DataNode> base = Content::ExtendedYaml("animators", name.text());
    if (!base) name.Fail(Format("there is no animator '{0}'", name.text()));
    // The key is removed before the merge; otherwise the merged document would still carry it and
    // this call would repeat.
    return FromData(DataNode::Merge(*base, data.Without("extends")));
  }
  return MakeAsset<AnimatorController>(ControllerReader(data).Read());
}

int AnimatorController::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(parameters, name, &Parameter::name);
  return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

int AnimatorController::FindState(std::string_view name) const {
  // A full path beats an ending, so "Move" finds the state of that path even if "Attack.Move" is
  // listed earlier.
  auto found = std::ranges::find(states, name, &State::path);
  if (found == states.end()) {
    found = std::ranges::find_if(states, [name](const State& state) { return state.IsName(name); });
  }
  return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

Asset<Clip> AnimatorController::FindClip(std::string_view name) const {
  for (const State& state : states) {
    for (const Motion& motion : state.motions) {
      if (motion.clip && motion.clip->name == name) return motion.clip;
    }
  }
  return {};
}

}  // namespace engine
