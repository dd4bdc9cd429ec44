/*
 * Lets animation events reach an animal's components: an attack sets the animator's speed and
 * passes its hit to the behaviour, and a named sound is looked up and played while sound is on.
 */
#include "game/creatures/animals/animation_events.h"

#include "game/app/sound/sound_controller.h"
#include "game/app/sound/sound_manager.h"
#include "game/creatures/animals/normal_behavior.h"

REGISTER_COMPONENT(AnimatEventCtrl);
REGISTER_COMPONENT(AnimatSoundEvent);

void AnimatEventCtrl::Describe(Type<AnimatEventCtrl>& type) {
  type.Field("m_normalBehavior", &AnimatEventCtrl::m_normalBehavior)
      .Method("AnimalAttackBegin", &AnimatEventCtrl::AnimalAttackBegin)
      .Method("AnimalAttackEnd", &AnimatEventCtrl::AnimalAttackEnd)
      .Method("HitEvent", &AnimatEventCtrl::HitEvent);
}

// The speed stays on the whole animator until AnimalAttackEnd sets it back to 1, so the two events
// belong in pairs.
void AnimatEventCtrl::AnimalAttackBegin(float animSpeed) {
  if (anim) anim->speed = animSpeed;
}

void AnimatEventCtrl::HitEvent() { m_normalBehavior->HitEvent(); }

void AnimatSoundEvent::Describe(Type<AnimatSoundEvent>& type) {
  type.Field("soundClips", &AnimatSoundEvent::soundClips)
      .Method("AnimSoundEvt", &AnimatSoundEvent::AnimSoundEvt);
}

void AnimatSoundEvent::AnimSoundEvt(const std::string& soundName) {
  const Asset<AudioClip> clip = soundClips.ValueOr(soundName);
  if (clip && SoundController::IsSoundOn()) Orv::Sound::SoundManager::Instance().PlayClip(clip);
}
