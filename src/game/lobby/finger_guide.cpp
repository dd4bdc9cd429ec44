/*
 * Keeps a single finger object in a static reference and moves it to a new parent when one already
 * exists, so two fingers never show at once.
 */
#include "game/lobby/finger_guide.h"

#include "game/app/boot/splash_view.h"
#include "game/app/kit/kit_utils.h"

[[maybe_unused]] static const bool kGuidesLogin =
    SplashView::showGuideHand.Install([](const Ref<SceneObject>& parent, Vec3 position) {
      FingerGuide::ShowGuideHand(parent, position, FingerGuide::FingerDirection::Right, false);
    });

void FingerGuide::ShowGuideHand(const Ref<SceneObject>& parent, Vec3 position,
                                FingerDirection direction, bool isWorldPos) {
  if (s_guidObject) {
    s_guidObject->SetParent(parent);
  } else {
    s_guidObject = tarsk::Utils::CreateGameObjectWithName("UnPack/FingerGuide", parent);
  }
  if (isWorldPos) {
    s_guidObject->SetPosition(position);
  } else {
    s_guidObject->SetLocalPosition(position);
  }
  if (direction == FingerDirection::Left) s_guidObject->SetLocalScale({-1, 1, 1});
}

// Emptying the reference makes the next ShowGuideHand create a new finger instead of moving the
// destroyed one.
void FingerGuide::CloseGuid() { Destroy(std::exchange(s_guidObject, {})); }
