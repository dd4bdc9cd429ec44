/*
 * Keeps the trails that projectiles carry, one per ArrowState, and lends them from flight to
 * flight. preLoadWhenArrowOK fills the cache and has to run before playArrowFx, which only logs an
 * error for a missing trail. Playing hangs the trail on the projectile; stopping silences it but
 * leaves it cached for reuse.
 */
#include "game/shooting/effects/arrow_effect_manager.h"

#include "engine/render/renderer.h"
#include "game/app/app.h"
#include "game/app/util/kiln_utils.h"

namespace {

constexpr char kTrailPath[] = "Prefabs/Effect/Arrow_Effect_Trail";

}  // namespace

REGISTER_COMPONENT(ArrowFxDelay);

void ArrowFxDelay::Describe(Type<ArrowFxDelay>& type) {
  type.Extends<DelayDisable>().Field("mRenderer", &ArrowFxDelay::mRenderer);
}

void ArrowFxDelay::ShowRenderer(bool shown) const {
  if (mRenderer) mRenderer->SetEnabled(shown);
}

void ArrowFxDelay::PlayEff(const Ref<SceneObject>& parent) {
  // Neither the last flight's streak nor its timed stop belongs to this one.
  CancelCalls();
  ShowRenderer(false);
  KilnUtils::AddChild(object(), parent);
  PlayEffOnly(!mPs.empty());
  // Shown only after the move to the new parent, so that the jump itself is not drawn.
  ShowRenderer(true);
}

void ArrowFxDelay::PlayEff(Vec3 pos, std::optional<Vec3> hitNormal, bool local) {
  DelayDisable::PlayEff(pos, hitNormal, local);
  ShowRenderer(true);
}

void ArrowFxDelay::StopEff() {
  DelayDisable::StopEff();
  ShowRenderer(false);
}

void ArrowEffectManager::preLoadWhenArrowOK() {
  for (const ArrowState state : {ArrowState::fly, ArrowState::hit}) {
    // A reference into the map, so the assignment below fills the slot itself.
    Ref<DelayDisable>& effect = arrowFxCached[state];
    if (effect) continue;
    effect = CreateObject<DelayDisable>(kTrailPath);
    if (effect) effect->StopEff();
  }
}

void ArrowEffectManager::playArrowFx(ArrowState state, const Ref<SceneObject>& parent,
                                     Vec3 offset) {
  const Ref<DelayDisable> effect = arrowFxCached[state];
  if (!effect)
    return Log::Error("playArrowFx arrowFxCached is not has DelayDisable state={0}",
                      EnumName(state));
  // An effect that is not an ArrowFxDelay is not started here.
  if (const Ref<ArrowFxDelay> riding = effect.As<ArrowFxDelay>()) riding->PlayEff(parent);
  if (state == ArrowState::fly) effect->object()->LookAt(-offset);
}

void ArrowEffectManager::stopArrowFx(ArrowState state) {
  if (const Ref<DelayDisable> effect = arrowFxCached[state]) effect->StopEff();
}

void ArrowEffectManager::ClearAll() {
  // The map is emptied before the objects are destroyed, so it holds no references to them
  // meanwhile.
  for (const auto& [state, effect] : std::exchange(arrowFxCached, {})) {
    if (effect) Destroy(effect->object());
  }
}
