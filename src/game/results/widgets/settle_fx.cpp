/*
 * PlayPair clears the caller's two slots, fills them with copies of the template, plays the left
 * one at once and leaves the right one hidden until a delayed call. The caller keeps both
 * references, and DestroyPair ends the copies.
 */
#include "game/results/widgets/settle_fx.h"

#include "engine/tween/tween.h"
#include "game/targets/special/debris.h"

namespace SettleFx {
namespace {

constexpr float kSecondBurstSeconds = 1;

}  // namespace

void PlayPair(const Ref<SceneObject>& effect, Ref<SceneObject>& left, Ref<SceneObject>& right) {
  if (!effect) return;
  DestroyPair(left, right);
  const Ref<SceneObject> parent = effect->parent();
  left = Instantiate(effect, parent);
  left->SetPosition(effect->position());
  left->SetRotation(effect->rotation());
  left->SetActive(true);
  const Vec3 at = left->position();
  const Vec3 turn = left->rotation().euler();
  right = Instantiate(effect, parent);
  // Mirrors across x = 0: a copy at x 3 turned by 30 about y gets a twin at x -3 turned by -30.
  right->SetPosition({-at.x, at.y, at.z});
  right->SetRotation(Quat::Euler(turn.x, -turn.y, turn.z));
  right->SetActive(false);
  Debris::PlayParticles(left);
  const Ref<SceneObject> later = right;
  Tween::DelayedCall(later, kSecondBurstSeconds,
                     Detached(
                         [](const Ref<SceneObject>& burst) {
                           burst->SetActive(true);
                           Debris::PlayParticles(burst);
                         },
                         later));
}

void DestroyPair(Ref<SceneObject>& left, Ref<SceneObject>& right) {
  for (Ref<SceneObject>* copy : {&left, &right}) {
    // Either slot may be empty, and both are empty afterwards, so a repeated call does nothing.
    if (*copy) Destroy(*copy);
    *copy = nullptr;
  }
}

}  // namespace SettleFx
