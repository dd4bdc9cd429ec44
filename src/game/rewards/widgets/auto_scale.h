#pragma once

#include "engine/messaging/event_bus.h"

#include "engine/prelude.h"

inline constexpr EventName<bool> kAutoScaleSet{"AutoScaleSet"};
// While enabled, makes its object beat twice, rest and start over, and shows a title. The event
// "AutoScaleSet" switches it on and off.
class AutoScale : public Component {
 public:
  static void Describe(Type<AutoScale>& type);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetEnable(bool on) { SetEnabled(on); }
  Task Animation();
  // Heads for the goal in one direction (1 or -1), and stops just short of it.
  Task Approach(float goal, float direction);

  Ref<SceneObject> s_freeTitle;
  float m_TargetScale = 1;
  // The seconds of one growth, or of one shrinking.
  float m_useItem = 1;
  float m_spaceTime = 2;

  Vec3 s_localScale;
  TaskHandle s_aniCoro;
};
