#pragma once

#include "engine/prelude.h"
#include "engine/ui/image.h"

// Plays a list of sprites once, and hides its object at the last.
class FrameAnim : public Component {
 public:
  static void Describe(Type<FrameAnim>& type);

  void PlayAnimation();
  void StopAnimation() { object()->SetActive(false); }
  int AnimationAmount() const { return static_cast<int>(animationSprites.size()); }

 private:
  Task Run();

  Ref<Image> image;
  std::vector<Asset<Sprite>> animationSprites;
  float delayTime = 0.03f;
};
