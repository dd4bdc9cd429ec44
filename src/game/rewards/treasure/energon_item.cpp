/*
 * Keeps a canvas marker over a world point by projecting that point through the camera again at
 * each tween step while the pop-up clip plays.
 */
#include "game/rewards/treasure/energon_item.h"

#include "engine/core/strings.h"
#include "game/battle/overhead/fight_floating_word_contrl.h"

namespace {

constexpr char kClip[] = "ComboTipsAni";
// The tween only times the clip; its value is not used.
constexpr float kTimerEnd = 50;

}  // namespace

REGISTER_COMPONENT(EnergonItem);

void EnergonItem::Describe(Type<EnergonItem>& type) {
  type.Field("ani", &EnergonItem::ani)
      .Field("mCamera", &EnergonItem::mCamera)
      .Field("rect", &EnergonItem::rect)
      .Field("width", &EnergonItem::width)
      .Field("Height", &EnergonItem::Height)
      .Field("floatContrl", &EnergonItem::floatContrl)
      .Method("PalyFloatAni", &EnergonItem::PalyFloatAniAt);
}

Vec3 EnergonItem::PlaceOf(Vec3 target) const {
  const Vec3 view = Eye()->WorldToViewport(target);
  // Viewport 0.5 is the centre of the canvas and becomes 0: with the default 640 by 1136, a view
  // of (0.75, 0.5) gives (160, 0).
  return {(view.x - 0.5f) * width, (view.y - 0.5f) * Height, 0};
}

void EnergonItem::PalyFloatAni(Vec3 mHitPos) {
  const Vec3 target = mHitPos + Vec3(0, 1, 0);
  object()->SetActive(true);
  ani->Restart(kClip);
  // A follow still running from an earlier hit would keep pulling the marker back to the old
  // point.
  follow.Kill();
  follow = Tween::Value(0, kTimerEnd, ani->Length(kClip), Bind([this, target](float) {
                          if (Eye()) rect->SetLocalPosition(PlaceOf(target));
                        }));
}

void EnergonItem::PalyFloatAniAt(const std::string& point) {
  Vec3 hit;
  const std::vector<std::string> parts = Split(point, ',');
  // Parts after the third are ignored, and text that is no number counts as 0.
  for (int axis = 0; axis < 3 && axis < std::ssize(parts); ++axis)
    hit[axis] = ParseFloat(Trim(parts[axis])).value_or(0);
  PalyFloatAni(hit);
}
