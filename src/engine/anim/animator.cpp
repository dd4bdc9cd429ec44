#include "engine/anim/animator.h"

#include "engine/anim/puppet.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

// A state without a clip lasts this long, so that exit times still mean something.
constexpr float kEmptyStateSeconds = 1;

std::map<std::string, StateBehaviour::Factory, std::less<>>& Factories() {
  static std::map<std::string, StateBehaviour::Factory, std::less<>> factories;
  return factories;
}

}  // namespace

REGISTER_COMPONENT(Animator);

bool StateBehaviour::Register(std::string_view name, Factory factory) {
  return Factories().emplace(name, factory).second;
}

void Animator::Describe(Type<Animator>& type) {
  type.Field("controller", &Animator::controller_)
      .Field("speed", &Animator::speed)
      .Field("unscaledTime", &Animator::unscaledTime);
}

void Animator::SetController(Asset<AnimatorController> controller) {
  controller_ = std::move(controller);
  behaviours_.clear();
  Reset();
}

void Animator::Reset() {
  playing_.clear();
  layers_.clear();
  needsPose_ = true;
}

void Animator::OnDisable() {
  if (!object()->activeInHierarchy()) Reset();
}

bool Animator::Prepare() {
  if (!controller_ || !playing_.empty()) return !!controller_;
  values_.clear();
  for (const auto& parameter : controller_->parameters) values_.push_back(parameter.initial);
  // All at once, while the bones are still in their rest pose.
  for (const auto& state : controller_->states) {
    for (const auto& motion : state.motions) puppet().Bind(motion.clip);
  }
  playing_.push_back({controller_->startState});
  Tell(playing_.back(), &StateBehaviour::OnStateEnter);
  return !playing_.empty();
}

void Animator::SetFloat(std::string_view name, float value) {
  const int index = Prepare() ? controller_->FindParameter(name) : -1;
  if (index >= 0) values_[index] = value;
}

float Animator::GetFloat(std::string_view name) {
  const int index = Prepare() ? controller_->FindParameter(name) : -1;
  return index >= 0 ? values_[index] : 0;
}

bool Animator::HasState(std::string_view state) const {
  return controller_ && controller_->FindState(state) >= 0;
}

bool Animator::Play(std::string_view state, std::optional<float> normalizedTime) {
  const int index = Prepare() ? controller_->FindState(state) : -1;
  if (index < 0) return false;
  const int layer = controller_->states[index].layer;
  return layer > 0 ? Play(state, layer, normalizedTime) : CrossFade(state, 0, normalizedTime);
}

bool Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
  const int index = Prepare() ? controller_->FindState(state) : -1;
  if (index < 0 || controller_->states[index].layer != layer) return false;
  if (layer == 0) return CrossFade(state, 0, normalizedTime);
  const auto playing = layers_.find(layer);
  if (playing == layers_.end() || playing->second.state != index || normalizedTime) {
    layers_[layer] = {index, normalizedTime.value_or(0)};
  }
  needsPose_ = true;
  return true;
}

StateInfo Animator::layerState(int layer) {
  const auto playing = Prepare() ? layers_.find(layer) : layers_.end();
  return playing == layers_.end() ? StateInfo() : InfoOf(playing->second);
}

bool Animator::CrossFade(std::string_view state, float seconds,
                         std::optional<float> normalizedTime) {
  const int index = Prepare() ? controller_->FindState(state) : -1;
  if (index < 0) return false;
  if (normalizedTime || playing_.back().state != index)
    Enter(index, seconds, normalizedTime.value_or(0));
  return true;
}

StateInfo Animator::currentState() {
  return Prepare() ? InfoOf(playing_[playing_.size() - 1 - inTransition()]) : StateInfo();
}

StateInfo Animator::nextState() { return inTransition() ? InfoOf(playing_.back()) : StateInfo(); }

bool Animator::IsTransition(std::string_view name) {
  const std::vector<std::string> ends = Split(name, " -> ");
  return nextState().IsName(ends.back()) && currentState().IsName(ends.front());
}

std::tuple<Asset<Clip>, Asset<Clip>, float> Animator::MotionsOf(int index) const {
  const AnimatorController::State& state = controller_->states[index];
  if (state.motions.empty()) return {};
  const float value = state.blendParameter >= 0 ? values_[state.blendParameter] : 0;
  const auto above =
      std::ranges::upper_bound(state.motions, value, {}, &AnimatorController::Motion::threshold);
  const auto& low = above == state.motions.begin() ? *above : *(above - 1);
  const auto& high = above == state.motions.end() ? low : *above;
  return {low.clip, high.clip,
          &low == &high ? 0 : math::InverseLerp(low.threshold, high.threshold, value)};
}

float Animator::LengthOf(int state) const {
  const auto [low, high, share] = MotionsOf(state);
  const float length = low ? math::Lerp(low->length, high->length, share) : 0;
  return length > 0 ? length : kEmptyStateSeconds;
}

StateInfo Animator::InfoOf(const Playing& playing) const {
  const auto [low, high, share] = MotionsOf(playing.state);
  return {share > 0.5f ? high : low, playing.time, LengthOf(playing.state), controller_,
          playing.state};
}

void Animator::Tell(const Playing& playing, Hook hook) {
  const DataNode& wanted = controller_->states[playing.state].behaviours;
  if (!wanted) return;
  const auto [entry, isNew] = behaviours_.try_emplace(playing.state);
  for (const auto& [name, settings] : wanted.entries()) {
    const auto factory = Factories().find(name);
    if (!isNew || factory == Factories().end()) continue;
    entry->second.emplace_back(factory->second())->settings = settings;
  }
  const StateInfo info = InfoOf(playing);
  for (const auto& behaviour : std::vector(entry->second)) {
    Guarded(this, [&] { (behaviour.get()->*hook)(*this, info); });
  }
}

void Animator::Enter(int state, float blendSeconds, float normalizedTime) {
  // At most two states count as running; older ones only fade away.
  std::vector<Playing> left;
  if (inTransition()) left.push_back(playing_[playing_.size() - 2]);
  if (blendSeconds <= 0) {
    left.push_back(playing_.back());
    playing_.clear();
  }
  const Playing entered{state, normalizedTime, playing_.empty() ? 1.0f : 0.0f};
  playing_.push_back(entered);
  blendSeconds_ = blendSeconds;
  needsPose_ = true;
  for (const Playing& each : left) Tell(each, &StateBehaviour::OnStateExit);
  Tell(entered, &StateBehaviour::OnStateEnter);
}

bool Animator::TryTransitions(const std::vector<AnimatorController::Transition>& transitions,
                              bool toItself) {
  const Playing now = playing_.back();
  for (const AnimatorController::Transition& transition : transitions) {
    if (transition.target == now.state && !toItself) continue;
    if (transition.exitTime && now.time < *transition.exitTime) continue;
    const auto holds = [this](const auto& condition) {
      return condition.Holds(values_[condition.parameter]);
    };
    if (!std::ranges::all_of(transition.conditions, holds)) continue;
    for (const auto& condition : transition.conditions) {
      if (controller_->parameters[condition.parameter].isTrigger) values_[condition.parameter] = 0;
    }
    Enter(transition.target, transition.blendSeconds, 0);
    return true;
  }
  return false;
}

void Animator::AdvanceBlend(float seconds) {
  if (!inTransition()) return;
  const float before = playing_.back().weight;
  const float after = before + seconds / blendSeconds_;
  if (after < 1) {
    for (Playing& each : playing_) each.weight *= (1 - after) / (1 - before);
    playing_.back().weight = after;
    return;
  }
  const Playing left = playing_[playing_.size() - 2];
  playing_.erase(playing_.begin(), playing_.end() - 1);
  playing_.back().weight = 1;
  Tell(left, &StateBehaviour::OnStateExit);
}

void Animator::Advance(float seconds) {
  if (!Prepare()) return;
  // Hooks and events may change the controller, or reset this animator, at any call below.
  const Asset<AnimatorController> controller = controller_;
  if (!TryTransitions(controller->anyTransitions, false) && !inTransition()) {
    TryTransitions(controller->states[playing_.back().state].transitions, true);
  }
  AdvanceBlend(seconds * std::abs(speed));
  if (playing_.empty()) return;

  Asset<Clip> leading;
  std::vector<const Clip::TimedCall*> due;
  for (Playing& each : playing_) {
    const AnimatorController::State& state = controller_->states[each.state];
    const float rate =
        speed * state.speed * (state.speedParameter >= 0 ? values_[state.speedParameter] : 1);
    const float from = std::exchange(each.time, each.time + seconds * rate / LengthOf(each.state));
    const bool starting = std::exchange(each.starting, false);
    if (&each != &playing_.back() || !(leading = InfoOf(each).clip)) continue;
    due = leading->EventsBetween(from * leading->length, each.time * leading->length, leading->wrap,
                                 starting);
  }
  AdvanceLayers(seconds);
  needsPose_ = false;
  Sample();
  if (!playing_.empty()) Tell(playing_.back(), &StateBehaviour::OnStateUpdate);
  for (const Clip::TimedCall* event : due) puppet().Raise(*leading, *event);
}

void Animator::AdvanceLayers(float seconds) {
  for (auto layer = layers_.begin(); layer != layers_.end();) {
    Playing& each = layer->second;
    const AnimatorController::State& state = controller_->states[each.state];
    each.time += seconds * speed * state.speed / LengthOf(each.state);
    const Asset<Clip> clip = InfoOf(each).clip;
    const bool over = !clip || (clip->wrap == WrapMode::Once && each.time >= 1);
    layer = over ? layers_.erase(layer) : std::next(layer);
  }
}

void Animator::Sample() {
  if (!Prepare()) return;
  for (const Playing& each : playing_) {
    const auto [low, high, share] = MotionsOf(each.state);
    if (!low) continue;
    puppet().Add(low, low->Wrapped(each.time * low->length, low->wrap), each.weight * (1 - share));
    puppet().Add(high, high->Wrapped(each.time * high->length, high->wrap), each.weight * share);
  }
  // Higher layers over lower ones, each on what its clip drives.
  for (const auto& [layer, each] : layers_) {
    const Asset<Clip> clip = InfoOf(each).clip;
    if (clip) puppet().Override(clip, clip->Wrapped(each.time * clip->length, clip->wrap));
  }
  puppet().Apply(true);
}

void Animator::Validate() const {
  if (!controller_) return;
  Puppet trial(object());
  for (const AnimatorController::State& state : controller_->states) {
    for (const auto& motion : state.motions) trial.Check(motion.clip);
    for (const auto& [name, settings] : state.behaviours.entries()) {
      if (!Factories().contains(name))
        ReportFault(Format("there is no state behaviour '{0}'", name));
    }
  }
}

}  // namespace engine
