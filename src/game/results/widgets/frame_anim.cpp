/*
 * PlayAnimation shows the object and starts Run, which steps through the sprites and then hides
 * the object again.
 */
#include "game/results/widgets/frame_anim.h"

REGISTER_COMPONENT(FrameAnim);

void FrameAnim::Describe(Type<FrameAnim>& type) {
  type.Field("image", &FrameAnim::image)
      .Field("animationSprites", &FrameAnim::animationSprites)
      .Field("delayTime", &FrameAnim::delayTime)
      .Method("PlayAnimation", &FrameAnim::PlayAnimation);
}

void FrameAnim::PlayAnimation() {
  if (!image) {
    image = GetComponent<Image>();
    Log::Error("pls cfg image");
  }
  if (animationSprites.empty()) return Log::Error("pls cfg animationSprites");
  object()->SetActive(true);
  StartTask(Run());
}

Task FrameAnim::Run() {
  for (int i = 0; i < AnimationAmount(); ++i) {
    // There is no wait before the first sprite or after the last: three sprites at 0.03 take 0.06
    // seconds.
    if (i > 0) co_await Seconds(delayTime);
    image->SetSprite(animationSprites[i]);
  }
  StopAnimation();
}
