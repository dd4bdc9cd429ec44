/*
 * Carries out the death of monsters and zombies, and the wounds and yells of zombies. Both death
 * methods call ShutDown, which stops the controllers of a CSMonster, then count the kill,
 * broadcast the check for the end of the match and return a time in seconds. Explode is separate
 * and handles the sounds and, for monsters, the flying pieces. For zombies, StaticAtkCount passes
 * a hit by body part to SetAttackCount, which drops a limb that has taken enough.
 */
#include "game/creatures/monsters/be_attack_controller.h"

#include "engine/messaging/event_bus.h"
#include "engine/physics/rigid_body.h"
#include "game/app/kit/kit_utils.h"
#include "game/battle/port/referee.h"
#include "game/battle/port/target_bars.h"
#include "game/battle/state/player_info.h"
#include "game/creatures/monsters/enemy_controller.h"
#include "game/creatures/monsters/monster_anim_controller.h"
#include "game/creatures/monsters/skill_bullet_controller.h"
#include "game/creatures/monsters/skill_controller.h"
#include "game/creatures/scenery/destruction.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"
#include "game/targets/special/debris.h"
#include "game/targets/special/time_bomb.h"

namespace {

using ObstacleType = TargetObject::ObstacleType;

constexpr float kMonsterDeathSeconds = 2;
constexpr float kZombieDeathSeconds = 0.8f;
// Spreads the first yells of a wave.
constexpr float kYellHeadStart = 3;
constexpr int kBossLimbHits = 4;
constexpr Vec3 kLimbForce{0, 0, 1000};
constexpr float kLimbSeconds = 1;
constexpr char kHead[] = "Head";

// A source that is missing, has no clip or is still sounding is left alone, so quick repeats do
// not cut a sound short.
void PlayUnlessPlaying(const Ref<AudioSource>& source) {
  if (source && source->clip && !source->playing()) Debris::Sound(source);
}

}  // namespace

REGISTER_COMPONENT(BeAttackController);
REGISTER_COMPONENT(ZombieBeAttackContrl);
REGISTER_COMPONENT(ColliderInfo);

void MonsterPlayer::Describe(Type<MonsterPlayer>& type) {
  type.Field("partsOuterRoot", &MonsterPlayer::partsOuterRoot)
      .Field("partsInnerRoot", &MonsterPlayer::partsInnerRoot)
      .Field("splashSounds", &MonsterPlayer::splashSounds)
      .Field("deathFx", &MonsterPlayer::deathFx)
      .Field("defaultExplosionForce", &MonsterPlayer::defaultExplosionForce)
      .Field("woodScale", &MonsterPlayer::woodScale)
      .Method("OtherExplode", &MonsterPlayer::OtherExplode)
      .Method("PlayDeathEffect", &MonsterPlayer::PlayDeathEffect);
}

void MonsterPlayer::ShutDown() {
  // For any other type nothing below runs, not even the gold effect. Each controller is optional
  // and is checked on its own.
  if (!targetObj->Is(ObstacleType::CSMonster)) return;
  if (targetObj->hpManger) targetObj->hpManger->OnDie();
  if (targetObj->monster.EnemyCtrl()) targetObj->monster.EnemyCtrl()->OnDie();
  if (targetObj->monster.AnimCtrl()) targetObj->monster.AnimCtrl()->PlayDeath();
  if (targetObj->monster.SkillCtrl()) targetObj->monster.SkillCtrl()->DestroyAll();
  if (targetObj->blastTipCtrl) targetObj->blastTipCtrl->OnExplode();
  PlayGoldFx();
}

void MonsterPlayer::PlayGoldFx() {
  tarsk::Utils::PlayEffectWithName("Prefabs/Effect/GoldExplodEffect", object()->position());
}

void MonsterPlayer::OtherExplode(float force) {
  if (!partsInnerRoot) return;
  // The force serves twice, as the z part of the push and as the last argument of Burst.
  Debris::Burst(partsInnerRoot->children(), *targetObj->m_trans, partsInnerRoot->up(),
                {0, 0, force}, force);
}

void MonsterPlayer::PlayDeathEffect(float delayTime) {
  CallAfter(delayTime, Bind([this] {
              // deathFx is checked when the delay is over, not when the call is made.
              // PlayParticles returns the seconds after which the effect is destroyed.
              if (deathFx) Destroy(deathFx, Debris::PlayParticles(deathFx));
            }));
}

void MonsterPlayer::DestroyChildShield(int round) {
  for (const Ref<TargetObject>& target : targetObj->GetTargetMgr()->GetRoundTargets(round)) {
    // Only living defence bullets whose FatherObj is this target are killed, so the shields of
    // other monsters in the round stay.
    if (target->IsDead || !target->Is(ObstacleType::CSMonsterBullet)) continue;
    const Ref<SkillBulletController> bullet = target->aniPlayer.As<SkillBulletController>();
    if (bullet && bullet->IsDefenceBullet() && target->FatherObj == targetObj) {
      // The damage equals the life that is left, whatever the shield has already taken.
      target->Killed(0, round, target->Life());
    }
  }
}

void BeAttackController::Describe(Type<BeAttackController>& type) {
  type.Extends<MonsterPlayer>().Method("Explode", &BeAttackController::Explode);
}

void BeAttackController::Start() {
  // The entry sound is the second in the list, so a shorter list gives none.
  if (splashSounds.size() >= 2) Debris::Sound(splashSounds[1]);
}

float BeAttackController::death(const ShootResultPtr& sr, const ShootDataPtr& data) {
  ShutDown();
  // Without a referee, or for a target that is not real, the monster still shuts down but no kill
  // is counted.
  if (const Ref<Referee> battle = targetObj->mediator(); battle && targetObj->isRealTarget) {
    // Counted before the broadcast, so a listener that reads the total finds this kill in it.
    ++battle->player()->kill;
    EventBus::Broadcast(SkillBulletController::kCheckMatchEndEvent);
  }
  return kMonsterDeathSeconds;
}

void BeAttackController::Explode() {
  Debris::SoundOneOf(splashSounds);
  if (partsOuterRoot) partsOuterRoot->SetActive(false);
  if (partsInnerRoot && partsInnerRoot->childCount() > 0) {
    // The pieces are shown before they are thrown. A model without any falls through to the wood
    // effect at its centre, or at this object if it has no ModelCenter.
    partsInnerRoot->SetActive(true);
    return OtherExplode(defaultExplosionForce);
  }
  const Ref<SceneObject> centre = targetObj->ModelCenter ? targetObj->ModelCenter : object();
  WoodBreakEffectController::WoodBreakEffect(defaultExplosionForce, centre->position(), woodScale);
}

Ref<SceneObject> BeAttackController::DisplayUnTarget(const std::string& name, Vec3 pos) const {
  if (!targetObj || name.empty()) return {};
  return tarsk::Utils::CreateGameObjectWithName(Format(TargetObject::targetPath, name), {}, pos);
}

void ZombieBeAttackContrl::Describe(Type<ZombieBeAttackContrl>& type) {
  using Self = ZombieBeAttackContrl;
  type.Extends<MonsterPlayer>()
      .Field("explodeSound", &Self::explodeSound)
      .Field("attackedSound", &Self::attackedSound)
      .Field("zombieYell", &Self::zombieYell)
      .Field("mAudioClips", &Self::mAudioClips)
      .Field("timeLimit", &Self::timeLimit)
      .Method("Explode", &Self::Explode)
      .Method("StopSoundOnDie", &Self::StopSoundOnDie)
      .Method("CloseColliderOnDie", &Self::CloseColliderOnDie);
}

// With a limit of 10 the timer starts between 0 and 13: a start of 4 yells after 6 seconds, and
// one of 10 or more yells on the first update.
void ZombieBeAttackContrl::Start() { timer = Random::Range(0.0f, timeLimit + kYellHeadStart); }

void ZombieBeAttackContrl::Update() {
  timer += Time::delta();
  if (timer < timeLimit) return;
  timer = 0;
  Yell();
}

void ZombieBeAttackContrl::Yell() {
  if (mAudioClips.empty() || !zombieYell || !targetObj || targetObj->IsDead) return;
  zombieYell->clip = Random::Pick(mAudioClips);
  PlayUnlessPlaying(zombieYell);
}

float ZombieBeAttackContrl::death(const ShootResultPtr& sr, const ShootDataPtr& data) {
  ShutDown();
  // Without a shot or a referee only ShutDown takes place. This check also guards
  // MonsterDeadByType, which uses the referee unchecked.
  if (sr && data && targetObj->mediator()) MonsterDeadByType(*sr, *data);
  return kZombieDeathSeconds;
}

void ZombieBeAttackContrl::Explode() { Debris::SoundOneOf(splashSounds); }

void ZombieBeAttackContrl::StaticAtkCount(const ShootResult& sr) {
  const Ref<ColliderInfo> part =
      sr.hitCollider ? sr.hitCollider->GetComponent<ColliderInfo>() : nullptr;
  // A collider without a ColliderInfo belongs to no known part and is not counted.
  if (part) SetAttackCount(part->mCollider, sr.hitCollider);
}

void ZombieBeAttackContrl::SetAttackCount(ColliderTag colliderTag, const Ref<Collider>& collider) {
  // Hits on the head and chest are counted too, though they drop nothing. The tag is an index
  // here, and at() throws if it lies outside the table.
  const int count = ++beAttackedCount.at(static_cast<size_t>(colliderTag));
  const int limit =
      targetObj->monster.monsterType() == Global::MonsterType::ZombieBoss ? kBossLimbHits : 1;
  const bool limb = colliderTag != ColliderTag::Head && colliderTag != ColliderTag::Chest;
  // A boss loses a limb at its fourth hit, any other zombie at the first. The test is >= and not
  // ==, so a further hit on the same part drops the collider it struck as well.
  if (limb && count >= limit) AttackedDropDown(collider->object());
}

void ZombieBeAttackContrl::AttackedDropDown(const Ref<SceneObject>& limb) {
  PlayUnlessPlaying(explodeSound);
  if (const Ref<RigidBody> body = limb->GetComponent<RigidBody>()) {
    // Must come before AddForce, because a kinematic body does not respond to forces. A limb
    // without a body is not pushed, only hidden a second later.
    body->kinematic = false;
    body->AddForce(kLimbForce);
  }
  // The callback receives the limb and does not capture this, so it needs nothing from the zombie
  // when it runs.
  Timers::After(kLimbSeconds, Detached([](auto limb) { limb->SetActive(false); }, limb),
                limb.get());
}

// Every part of a zombie scores alike, so the head is known by its collider.
bool ZombieBeAttackContrl::IsHeadShot(const ShootResult& sr) {
  if (!sr.hitCollider) return false;
  const Ref<ColliderInfo> part = sr.hitCollider->GetComponent<ColliderInfo>();
  // The tag decides where there is one, and the object's name counts only without it. A collider
  // named Head but tagged as another part is no head shot.
  return part ? part->mCollider == ColliderTag::Head : sr.hitCollider->object()->name() == kHead;
}

void ZombieBeAttackContrl::MonsterDeadByType(const ShootResult& sr, const ShootData& data) {
  const Ref<Referee> mediator = targetObj->mediator();
  // The kill comes first and the broadcast last, so the total, the head shot and the text are
  // dealt with before the match is checked.
  ++mediator->player()->kill;
  if (IsHeadShot(sr)) mediator->OnHeadShot();
  if (!hasBeenBoomKilled) mediator->CreatFloatText(sr, data, targetObj);
  if (targetObj->monster.AnimCtrl()) targetObj->monster.AnimCtrl()->PlayDeath();
  EventBus::Broadcast(SkillBulletController::kCheckMatchEndEvent);
}

void ZombieBeAttackContrl::StopSoundOnDie() {
  // Each of the three sources may be unset.
  for (const Ref<AudioSource>& source : {explodeSound, attackedSound, zombieYell}) {
    if (source) source->Stop();
  }
}

void ZombieBeAttackContrl::CloseColliderOnDie() { targetObj->targetCtrl->ActiveCollider(false); }

void ColliderInfo::Describe(Type<ColliderInfo>& type) {
  type.Field("mCollider", &ColliderInfo::mCollider);
}
