/*
 * Lets the events of a clip start other animations, play or stop sounds and pass a number on to
 * the interface. Each Animation_Listen keeps its Animation in one shared list while enabled.
 * AnimationPlay2 reaches all of that list by clip name, whereas AnimationPlay looks for one named
 * object below its own.
 */
#include "game/battle/widgets/animation_promo.h"

#include "game/app/app.h"
#include "game/app/global_data_source.h"
#include "game/app/sound/sound_manager.h"
#include "game/app/util/kiln_utils.h"
#include "game/battle/state/battle_data_source.h"

REGISTER_COMPONENT(Animation_Listen);
REGISTER_COMPONENT(AnimationPromo);

void AnimationManager::SenAnimationPlayMessage(std::string_view clipName) const {
  // GetAllListen returns a copy, so a listener that joins or leaves while a clip starts does not
  // upset the loop.
  for (const Ref<Animation>& animation : GetAllListen()) {
    if (animation && animation->Has(clipName)) animation->Restart(clipName);
  }
}

void Animation_Listen::OnDisable() {
  // At shutdown the manager may be gone before its listeners, and then there is no list to leave.
  if (AnimationManager::HasInstance()) AnimationManager::Instance().RemoveListen(s_animation);
}

void AnimationPromo::Describe(Type<AnimationPromo>& type) {
  type.Field("ObjectName", &AnimationPromo::ObjectName)
      .Method("AnimationPlay", &AnimationPromo::AnimationPlay)
      .Method("AnimationPlay2", &AnimationPromo::AnimationPlay2)
      .Method("PlayAudioClip", &AnimationPromo::PlayAudioClip)
      .Method("StopAudioClip", &AnimationPromo::StopAudioClip)
      .Method("AnimationEventInt", &AnimationPromo::AnimationEventInt);
}

void AnimationPromo::AnimationPlay(std::string clipName) {
  const Ref<SceneObject> player = KilnUtils::FindChild(object(), ObjectName);
  if (const Ref<Animation> animation = player ? player->GetComponent<Animation>() : nullptr)
    animation->Play(clipName);
}

void AnimationPromo::AnimationPlay2(std::string clipName) {
  AnimationManager::Instance().SenAnimationPlayMessage(clipName);
}

void AnimationPromo::PlayAudioClip(std::string clipName) { PlaySound(clipName); }

void AnimationPromo::StopAudioClip(std::string clipName) {
  Orv::Sound::SoundManager::Instance().StopClip(clipName);
}

void AnimationPromo::AnimationEventInt(int value) {
  // The message does not carry the value, so it must be stored before the message is sent.
  GlobalDataSource::Instance().animationEventIntParameter = value;
  BattleDataSource::Send(Tarsk::GlobalConstans::UIMessageContent::AnimationEventProgress);
}
