/*
 * Plays the crosshair model's clips as the shot changes phase, using the names of the statuses as
 * clip names. The status last asked for is remembered, so a repeated request does not restart its
 * clip. Two camera events move the model to the unseen layer and back to the one it was created
 * on.
 */
#include "game/battle/crosshair/crosshair_object.h"
#include "game/targets/field/field_manager.h"

#include "engine/messaging/event_bus.h"
#include "game/shooting/game_predata.h"
#include "game/shooting/shooter/shoot_status.h"

REGISTER_COMPONENT(CrosshairObject);

void CrosshairObject::Describe(Type<CrosshairObject>& type) {
  type.Field("m_anim", &CrosshairObject::m_anim);
}

void CrosshairObject::OnCreate() { s_localLayerIndex = object()->layer(); }

void CrosshairObject::Start() {
  mCurStatus = Bow_Anim::intro;
  EventBus::AddPermanent(kCameraShowStart, BindWeak([this] { SetLayer(nothingLayerIndex); }));
  EventBus::AddPermanent(kCameraShowEnd, BindWeak([this] { SetLayer(s_localLayerIndex); }));
}

void CrosshairObject::Play(Bow_Anim status, std::optional<float> speed) {
  if (speed) m_anim->SetSpeed(EnumName(status), *speed);
  m_anim->Play(EnumName(status));
}

void CrosshairObject::PlayAnim(Bow_Anim toStatus) {
  // The status is recorded even when no clip belongs to it here, as with `end`.
  if (!m_anim || std::exchange(mCurStatus, toStatus) == toStatus) return;
  if (toStatus == Bow_Anim::hit) Play(toStatus);
  if (toStatus == Bow_Anim::idle || toStatus == Bow_Anim::pull || toStatus == Bow_Anim::shoot) {
    Play(toStatus, GamePredata::Instance().ShootingPreparationSpeed);
  }
}

void CrosshairObject::OnChangeShotGun() {
  // Goes past the status check, so idle plays even if it is already current, and the stored status
  // stays as it was.
  if (m_anim) Play(Bow_Anim::idle, GamePredata::Instance().ShootingPreparationSpeed);
}

void CrosshairObject::PlayAnimWithMachinegun(Bow_Anim toStatus, float speed) {
  if (!m_anim || mCurStatus == toStatus) return;
  // Asks about the clip of the status being left, before another can start. Idle then waits its
  // turn and does not cut off a shot that is still playing.
  const bool busy = m_anim->IsPlaying(EnumName(std::exchange(mCurStatus, toStatus)));
  if (toStatus == Bow_Anim::shoot) Play(toStatus, speed);
  if ((toStatus == Bow_Anim::idle && !busy) || toStatus == Bow_Anim::pull ||
      toStatus == Bow_Anim::end || toStatus == Bow_Anim::stand) {
    Play(toStatus);
  }
}
