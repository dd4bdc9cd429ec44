#pragma once

#include <string>

#include "engine/prelude.h"

namespace engine {
class Text;
}
class PhysicalContrl;

// The lobby's stamina counter, with the time to the next point while one is missing.
class CountDownPanel : public Component {
 public:
  static void Describe(Type<CountDownPanel>& type);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnVauleChanged(int value, const std::string& countDown, bool enable);

  Ref<Text> physicalvalVaule;
  Ref<Text> countDownText;
  Ref<SceneObject> countDownBg;
  Ref<PhysicalContrl> controller;
};
