#include "engine/anim/animation.h"

#include "engine/anim/puppet.h"
#include "engine/core/format.h"

namespace engine {

REGISTER_COMPONENT(Animation);

void Animation::Describe(Type<Animation>& type) {
  type.Field("clips", &Animation::clips_)
      .Field("default", &Animation::default_)
      .Field("autoPlay", &Animation::autoPlay)
      .Field("unscaledTime", &Animation::unscaledTime)
      .Method("PlayClip", &Animation::Restart);
}

std::deque<ClipState>& Animation::states() {
  if (!states_.empty()) return states_;
  for (const auto& [name, clip] : OrderedMap(clips_)) AddClip(name, clip);
  return states_;
}

void Animation::AddClip(std::string name, Asset<Clip> clip) {
  if (!clip) return;
  if (!clips_.contains(name)) states();
  clips_[name] = clip;
  const auto same = std::ranges::find(states_, name, &ClipState::name);
  ClipState& state = same == states_.end() ? states_.emplace_back() : *same;
  state = {};
  state.name = std::move(name);
  state.wrap = clip->wrap;
  state.clip = std::move(clip);
}

std::string Animation::defaultClip() const {
  return !default_.empty() || clips_.empty() ? default_ : clips_.begin()->first;
}

ClipState* Animation::Find(std::string_view name) {
  const std::string wanted = name.empty() ? defaultClip() : std::string(name);
  const auto found = std::ranges::find(states(), wanted, &ClipState::name);
  return found == states_.end() ? nullptr : &*found;
}

ClipState& Animation::State(std::string_view name) {
  ClipState* state = Find(name);
  if (!state) throw std::out_of_range(Format("{0} has no clip '{1}'", debugName(), name));
  return *state;
}

bool Animation::Play(std::string_view name) { return CrossFade(name, 0); }

bool Animation::CrossFade(std::string_view name, float seconds) {
  ClipState* next = Find(name);
  if (!next) return false;
  queue_.clear();
  const bool fades = seconds > 0 && isPlaying();
  for (ClipState& state : states_) {
    if (&state == next || !state.playing) continue;
    if (fades) state.fade_ = -1 / seconds;
    if (!fades) Halt(state);
  }
  if (!std::exchange(next->playing, true)) next->starting_ = true;
  if (!fades) next->weight = 1;
  next->fade_ = fades ? 1 / seconds : 0;
  needsPose_ = true;
  return true;
}

bool Animation::Restart(std::string_view name) {
  if (ClipState* state = Find(name)) Halt(*state);
  if (!Play(name)) return false;
  Sample();
  return true;
}

bool Animation::PlayQueued(std::string_view name) {
  if (!isPlaying() || !Has(name)) return Play(name);
  queue_.emplace_back(name);
  return true;
}

void Animation::Halt(ClipState& state) {
  state.playing = false;
  state.time = state.weight = state.fade_ = 0;
}

void Animation::Stop() {
  queue_.clear();
  for (ClipState& state : states_) Halt(state);
}

void Animation::Stop(std::string_view name) {
  if (ClipState* state = Find(name)) Halt(*state);
}

void Animation::Rewind(std::string_view name) {
  if (ClipState* state = Find(name)) {
    state->time = 0;
    state->starting_ = true;
  }
}

bool Animation::isPlaying() const { return std::ranges::any_of(states_, &ClipState::playing); }

bool Animation::IsPlaying(std::string_view name) {
  const ClipState* state = Find(name);
  return state && state->playing;
}

float Animation::Length(std::string_view name) {
  const ClipState* state = Find(name);
  return state ? state->length() : 0;
}

void Animation::SetSpeed(std::string_view name, float speed) {
  if (ClipState* state = Find(name)) state->speed = speed;
}

void Animation::OnEnable() {
  if (autoPlay && !isPlaying()) Play();
}

void Animation::Sample() {
  for (ClipState& state : states_) {
    if (!state.playing) continue;
    if (state.starting_ && state.speed < 0 && state.time == 0) state.time = state.length();
    puppet().Add(state.clip, state.clip->Wrapped(state.time, state.wrap), state.weight);
  }
  puppet().Apply(false);
}

void Animation::Advance(float seconds) {
  if (!isPlaying()) return;
  std::vector<std::pair<Asset<Clip>, const Clip::TimedCall*>> due;
  for (ClipState& state : states_) {
    if (!state.playing) continue;
    const bool starting = std::exchange(state.starting_, false);
    if (starting && state.speed < 0 && state.time == 0) state.time = state.length();
    const float from = std::exchange(state.time, state.time + seconds * state.speed);
    state.weight = math::Clamp01(state.weight + state.fade_ * seconds);
    for (const auto* event : state.clip->EventsBetween(from, state.time, state.wrap, starting)) {
      due.emplace_back(state.clip, event);
    }
    puppet().Add(state.clip, state.clip->Wrapped(state.time, state.wrap), state.weight);
    const bool ended =
        state.speed > 0 ? state.time >= state.length() : state.speed < 0 && state.time <= 0;
    if ((ended && state.wrap == WrapMode::Once) || (state.fade_ < 0 && state.weight <= 0))
      Halt(state);
  }
  puppet().Apply(false);

  if (!isPlaying() && !queue_.empty()) {
    std::deque<std::string> waiting = queue_;
    Play(waiting.front());
    waiting.pop_front();
    queue_ = std::move(waiting);
  }
  for (const auto& [clip, event] : due) puppet().Raise(*clip, *event);
}

void Animation::Validate() const {
  if (!default_.empty() && !clips_.contains(default_)) {
    ReportFault(Format("there is no clip '{0}'", default_));
  }
  Puppet trial(object());
  for (const auto& [name, clip] : clips_) {
    if (clip) trial.Check(clip);
  }
}

}  // namespace engine
