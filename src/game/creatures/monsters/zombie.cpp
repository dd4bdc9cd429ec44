/*
 * Walks a zombie along a random route by tweens and timed calls, and plays matching clips and
 * sounds. The first idle sets up the route; walk starts the clip and the groans, while
 * moveToPlayer goes from node to node and hands over to Claw at the end. Each delayed step belongs
 * to the scene object, so StopAnimation can cancel movement, groans and pending clips together.
 * ZombieAniEvent is separate: it passes clip events on to the bus.
 */
#include "game/creatures/monsters/zombie.h"

#include <array>

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/util/kiln_anim_utility.h"
#include "game/battle/state/battle_stage.h"
#include "game/creatures/monsters/monster_anim_controller.h"
#include "game/targets/field/field_plugins.h"
#include "game/targets/object/target_object.h"
#include "game/targets/special/debris.h"

namespace {

constexpr std::array WalkAniNames{"Walk_1", "Walk_2", "Walk_3", "Walk_4", "Walk_5"};
constexpr std::array HitAniNames{"Getting_shot_1", "Getting_shot_2"};
constexpr std::array DeathAniNames{"Dead_1_Falling_front", "Dead_2_Falling_Back"};
constexpr std::array AttackAniNames{"Attack_1", "Attack_2", "Attack_3"};
constexpr char IdleAniName[] = "idle_1";

constexpr std::array AttackSounds{"SE_ZOMBIE_ATTACK02", "SE_ZOMBIE_ATTACK03", "SE_ZOMBIE_ATTACK04",
                                  "SE_ZOMBIE_ATTACK05", "SE_ZOMBIE_ATTACK06"};
constexpr std::array WalkSounds{"SE_ZOMBIE_WALK1", "SE_ZOMBIE_WALK2", "SE_ZOMBIE_WALK3"};
constexpr std::array HitSounds{"SE_ZOMBIE_HIT01", "SE_ZOMBIE_HIT02", "SE_ZOMBIE_HIT03",
                               "SE_ZOMBIE_HIT04", "SE_ZOMBIE_HIT05"};
constexpr std::array DeathSounds{"SE_ZOMBIE_DEATH01", "SE_ZOMBIE_DEATH02", "SE_ZOMBIE_DEATH03"};

constexpr float kWalkSpeed = 2;
constexpr float kTurnSeconds = 0.2f;
constexpr float kGroanVolume = 0.7f;
constexpr float kLatestFirstGroan = 5;
constexpr float kShortestSilence = 3;
constexpr float kLongestSilence = 7;

}  // namespace

REGISTER_COMPONENT(Zombie);
REGISTER_COMPONENT(ZombieAniEvent);

void Zombie::Describe(Type<Zombie>& type) { type.Field("ctrlAni", &Zombie::ctrlAni); }

// The names are shared, so each new zombie also changes the clips that those already present will
// play next.
void Zombie::OnCreate() {
  WalkAniName = Random::Pick(WalkAniNames);
  HitAniName = Random::Pick(HitAniNames);
  DeathAniName = Random::Pick(DeathAniNames);
}

void Zombie::After(float seconds, void (Zombie::*step)()) {
  Tween::DelayedCall(object(), seconds, Bind(step));
}

// Resumes first, since PauseAnimation may have left the clips paused. Callers make sure that
// ctrlAni is set.
float Zombie::PlayClip(const std::string& name) {
  KilnAnimUtility::SafeResume(ctrlAni);
  ctrlAni->CrossFade(name);
  return ctrlAni->Length(name);
}

// The first call places and scales the zombie, and delays the clip by up to one stride so that
// zombies don't step together. Later calls cancel what is pending and carry on towards the current
// node. The result is the length of the walk clip, or 0 without an animation.
float Zombie::idle() {
  KilnAnimUtility::SafeResume(ctrlAni);
  const float stride = ctrlAni ? ctrlAni->Length(WalkAniName) : 0;
  if (std::exchange(isFirstMove, false)) {
    ChooseRoute();
    object()->SetLocalScale(targetObj->m_targetData->Scale);
    After(Random::Range(0.0f, stride), &Zombie::walk);
    After(targetObj->m_targetData->CtrlAniStartDelay, &Zombie::moveToPlayer);
  } else {
    // Without this, walk would start a second chain of groans beside the old one, and two moves
    // would compete.
    StopAnimation();
    walk();
    moveToPlayer();
  }
  return stride;
}

void Zombie::ChooseRoute() {
  const Ref<SceneObject> field = BattleStage::Current().goField;
  const Ref<FactoryPlugin> factory = field ? field->GetComponent<FactoryPlugin>() : nullptr;
  // With no route, _route stays empty and moveToPlayer goes straight to Claw, where the zombie
  // stands.
  if (!factory || factory->EnemyRoutes().empty()) return;
  _route = Random::Pick(factory->EnemyRoutes());
  if (!_route.empty()) object()->SetPosition(_route[0]->position());
  if (_route.size() > 1) object()->LookAt(_route[1]->position());
  // The zombie already stands on node 0, so it heads for node 1. A route of one node is thereby
  // finished at once.
  routeNodeIdx = 1;
}

void Zombie::walk() {
  if (!ctrlAni) return;
  After(Random::Range(0.0f, kLatestFirstGroan), &Zombie::Groan);
  PlayClip(WalkAniName);
}

void Zombie::Groan() {
  PlaySound(Random::Pick(WalkSounds), kGroanVolume);
  // Calls itself again after 3 to 7 seconds, until StopAnimation cancels the pending call.
  After(Random::Range(kShortestSilence, kLongestSilence), &Zombie::Groan);
}

void Zombie::Stand() { PlayClip(IdleAniName); }

void Zombie::moveToPlayer() {
  if (routeNodeIdx >= _route.size()) {
    // Ends the groans before the clawing begins.
    StopAnimation();
    return Claw();
  }
  const Vec3 node = _route[routeNodeIdx]->position();
  const Vec3 way = node - object()->position();
  Tween::Turn(object(), Quat::LookRotation(way), kTurnSeconds);
  // The time follows from the distance left, which keeps the speed constant: 6 units at speed 2
  // take 3 seconds. The index advances only on arrival, so an interrupted leg is resumed towards
  // the same node.
  Tween::Move(object(), node, way.length() / kWalkSpeed).OnComplete(Bind([this] {
    ++routeNodeIdx;
    moveToPlayer();
  }));
}

void Zombie::Claw() {
  PlaySound(Random::Pick(AttackSounds));
  const float seconds = ctrlAni ? PlayClip(Random::Pick(AttackAniNames)) : 0;
  // A length of 0 ends the loop, which would otherwise call itself with no delay.
  if (seconds > 0) After(seconds, &Zombie::Claw);
}

float Zombie::hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) {
  if (!ctrlAni) return 0;
  PlaySound(Random::Pick(HitSounds));
  // A kind of zombie may have a cry of its own, named after it.
  if (Resources::Load<AudioClip>("Sound/" + object()->name())) PlaySound(object()->name());
  const float seconds = PlayClip(HitAniName);
  After(seconds, &Zombie::Stand);
  return seconds;
}

float Zombie::death(const ShootResultPtr& sr, const ShootDataPtr& data) {
  // Comes before the clip, so that a pending Stand, Claw or walk can't replace the death.
  StopAnimation();
  if (!ctrlAni) return 0;
  PlaySound(Random::Pick(DeathSounds));
  return PlayClip(DeathAniName);
}

bool Zombie::StopAnimation() {
  // Cancels the tweens and delayed calls only; the current clip plays on.
  Tween::KillAllOf(object());
  return false;
}

// Cancelled steps are not restored on resuming. It takes another idle to set the zombie moving
// again, from the node it had reached.
bool Zombie::PauseAnimation() {
  KilnAnimUtility::SafePause(ctrlAni);
  return StopAnimation();
}

void ZombieAniEvent::Describe(Type<ZombieAniEvent>& type) {
  type.Field("mAttackAudio", &ZombieAniEvent::mAttackAudio)
      .Method("OnLauchAttackSkill", &ZombieAniEvent::OnLauchAttackSkill)
      .Method("ZombieEmitBullet", &ZombieAniEvent::ZombieEmitBullet)
      .Method("PlayAttackSound", &ZombieAniEvent::PlayAttackSound);
}

void ZombieAniEvent::OnLauchAttackSkill() {
  // Received by SkillController::OnZombieWalkToAttack, which accepts it only during a walk.
  EventBus::Broadcast(MonsterAnimController::kReadyToAttackEvent);
}

void ZombieAniEvent::ZombieEmitBullet() {
  // Received by MonsterAnimController::SkillAttackEvt, which has the skill controller emit the
  // bullet.
  EventBus::Broadcast(MonsterAnimController::kEmitBulletEvent);
}

void ZombieAniEvent::PlayAttackSound() { Debris::Sound(mAttackAudio); }
