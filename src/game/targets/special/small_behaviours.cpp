/*
 * Small independent components around the targets: they alert a living target that touches a dead
 * one, turn clip events into sounds and fireworks, copy a rotation, send an agent to a place and
 * hang an object under the battle's view. They share no state, and work from described fields or
 * from what they look up when called.
 */
#include "game/targets/special/small_behaviours.h"

#include "engine/nav/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "game/app/app.h"
#include "game/app/global_data_source.h"
#include "game/battle/port/shot_host.h"
#include "game/creatures/animals/normal_behavior.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/special/hostage.h"

REGISTER_COMPONENT(DeathLaterTriggerScript);
REGISTER_COMPONENT(FXAnimationEvent);
REGISTER_COMPONENT(FollowRotation);
REGISTER_COMPONENT(Vemko_FX_Delete);
REGISTER_COMPONENT(TargetStateManager);
REGISTER_COMPONENT(TargetEnterLocation);

void DeathLaterTriggerScript::Start() {
  // Triggers report only where a body is involved. A kinematic one stays on its bone.
  const Ref<RigidBody> body = object()->GetOrAddComponent<RigidBody>();
  body->useGravity = false;
  body->kinematic = true;
}

void DeathLaterTriggerScript::OnTriggerEnter(const Ref<Collider>& other) {
  const Ref<TargetManager> manager = TargetManager::Instance();
  // Level 14 alerts nobody, level 15 is the first that does.
  if (!manager || GlobalDataSource::currentLevelID() < kFirstLevel) return;
  const Ref<TargetObject> finder = manager->foundTarget(0, other);
  // Another dead target that touches the trigger is ignored, as is one without a normalBehavior.
  if (finder && !finder->IsDead && finder->normalBehavior) finder->normalBehavior->Alert();
}

void FXAnimationEvent::Describe(Type<FXAnimationEvent>& type) {
  type.Field("wemonExplodEffect", &FXAnimationEvent::wemonExplodEffect)
      .Method("PlayFx", &FXAnimationEvent::PlayFx)
      .Method("AnimationEvent", &FXAnimationEvent::AnimationEvent);
}

void FXAnimationEvent::PlayFx() {
  // Without the hostage the sound is skipped along with the fireworks.
  if (!wemonExplodEffect) return;
  wemonExplodEffect->PlayFireworksEffects();
  PlaySound(Tarsk::GlobalConstans::SE_LIPAO);
}

void FXAnimationEvent::AnimationEvent(const std::string& soundName) { PlaySound(soundName); }

void FollowRotation::Describe(Type<FollowRotation>& type) {
  type.Field("target", &FollowRotation::target);
}

void FollowRotation::Update() {
  // Copied each frame, so a turn given to this object by other means lasts only until the next
  // Update.
  if (target) object()->SetRotation(target->rotation());
}

void Vemko_FX_Delete::Describe(Type<Vemko_FX_Delete>& type) {
  type.Field("DeleteTime", &Vemko_FX_Delete::DeleteTime);
}

void TargetStateManager::Describe(Type<TargetStateManager>& type) {
  type.Field("navAgents", &TargetStateManager::navAgents)
      .Field("targetTrans", &TargetStateManager::targetTrans);
}

// The position is read once per call; if targetTrans moves later, the agent needs another call.
void TargetStateManager::UpdateTargets() { navAgents->SetDestination(targetTrans->position()); }

void TargetEnterLocation::Describe(Type<TargetEnterLocation>& type) {
  type.Method("OnInit", &TargetEnterLocation::OnInit);
}

void TargetEnterLocation::OnInit() {
  const Ref<Shooter> shooter = Scenes::FindComponent<Shooter>();
  // Without a shooter the view is cleared and the object keeps its present parent.
  view = shooter ? shooter->levelHost() : nullptr;
  if (view) object()->SetParent(view->panelRoot());
}
