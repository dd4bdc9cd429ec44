#pragma once

#include "engine/prelude.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

// A short text that floats up and removes itself.
class AlertTips : public Component {
 public:
  static void Describe(Type<AlertTips>& type);
  static void ShowTips(std::string content, Vec3 position = {});

  // While the tip is showing, this only changes its text.
  void Show(std::string content);

 private:
  void OnDestroy() override;

  Ref<Text> tipsContent;
  Ref<Animation> mAnimation;
  TaskHandle cor;
};
