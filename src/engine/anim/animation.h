#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip_driver.h"

namespace engine {

// One clip of an Animation, and how far it has played.
struct ClipState {
  float length() const { return clip->length; }
  float normalizedTime() const { return length() > 0 ? time / length() : 1; }
  void SetNormalizedTime(float share) { time = share * length(); }

  std::string name;
  Asset<Clip> clip;
  WrapMode wrap = WrapMode::Once;
  float time = 0;
  // At 0 the clip holds its pose. Below 0 it runs backwards, from its end if its time is 0.
  float speed = 1;
  bool playing = false;
  float weight = 0;

 private:
  friend class Animation;
  // Weight gained each second.
  float fade_ = 0;
  bool starting_ = false;
};

// Plays named clips on its object, one at a time but for cross-fades. An empty name is the default
// clip. Hiding the object stops it. Fields: clips, default (else the first), autoPlay,
// unscaledTime.
class Animation : public ClipDriver {
 public:
  static void Describe(Type<Animation>& type);

  // These answer false for an unknown clip. Play lets a clip that is already playing go on.
  bool Play(std::string_view name = {});
  bool CrossFade(std::string_view name, float seconds = 0.3f);
  // From the first frame, which is applied at once.
  bool Restart(std::string_view name = {});
  // When nothing plays any more.
  bool PlayQueued(std::string_view name);

  // Stopping rewinds, and leaves the pose as it is.
  void Stop();
  void Stop(std::string_view name);
  void Rewind(std::string_view name = {});
  void Sample() override;

  bool Has(std::string_view name) { return Find(name) != nullptr; }
  bool isPlaying() const;
  bool IsPlaying(std::string_view name);
  // 0 for an unknown clip.
  float Length(std::string_view name = {});
  void SetSpeed(std::string_view name, float speed);
  // An unknown clip is an error.
  ClipState& State(std::string_view name = {});
  // Entries are never removed, so references to them hold.
  std::deque<ClipState>& states();

  // Replaces a clip of the same name.
  void AddClip(std::string name, Asset<Clip> clip);
  std::string defaultClip() const;
  void SetDefaultClip(std::string name) { default_ = std::move(name); }

  // Plays the default clip whenever the object is shown.
  bool autoPlay = false;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Advance(float seconds) override;
  void Validate() const override;
  ClipState* Find(std::string_view name);
  static void Halt(ClipState& state);

  OrderedMap<std::string, Asset<Clip>> clips_;
  std::string default_;
  std::deque<ClipState> states_;
  std::deque<std::string> queue_;
};

}  // namespace engine
