/*
 * Breaks a hive when it is shot and, once it dies, sends its bees after other targets. BeeHive
 * does the breaking and notes the round, then leaves the choice of victims to ReleaseBees. One
 * hive flies a single swarm to a hostage's head from its own Update; the other gives each victim a
 * swarm driven by a Move step and lets it sting several times. Victims can die while bees are on
 * the way, so arrivals and stings check them again. The buzzing outlasts the hive's death and is
 * ended through StopSound.
 */
#include "game/targets/special/bee_hives.h"

#include "engine/audio/audio_source.h"
#include "engine/render/effects/particle_system.h"
#include "game/app/app.h"
#include "game/app/kit/step_control.h"
#include "game/battle/port/referee.h"
#include "game/creatures/animals/normal_behavior.h"
#include "game/creatures/scenery/continuous_attack_script.h"
#include "game/data/tables/data_manager.h"
#include "game/services/pyx_ext.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/special/hostage.h"

REGISTER_COMPONENT(TargetHoneyFlyingEffect);
REGISTER_COMPONENT(TargetHoneyFlyingEffect_mossbrook);

namespace {

using HitType = BattleDataSource::HitType;

constexpr float kBurstSeconds = 1;
constexpr float kArrivalDistance = 0.1f;
// From the arrival of a swarm that finds no one: it fades, and then its buzzing does.
constexpr float kLingerSeconds = 2;
constexpr float kDisperseSeconds = 2.5f;
// From the arrival at the hostage.
constexpr float kStingDelay = 3;
constexpr float kSettledSeconds = 6.5f;

// Flies an object to a goal that may be moving.
class Move : public Tarsk::WorkControl::Step {
 public:
  Move(Ref<SceneObject> moveTarget, Ref<SceneObject> endTransform, float moveSpeed, float endDis,
       Action<> endAction)
      : s_moveTarget(std::move(moveTarget)),
        s_endTransform(std::move(endTransform)),
        s_moveSpeed(moveSpeed),
        s_endDis(endDis),
        s_endAction(std::move(endAction)) {}

  void OnStart() override {}
  // The goal is read anew on each update, so the swarm follows a head that moves. At speed 10 an
  // update of 0.02 seconds covers 0.2 units.
  void OnUpdate(float deltaTime) override {
    const Vec3 goal = s_endTransform->position();
    s_moveTarget->SetPosition(MoveTowards(s_moveTarget->position(), goal, s_moveSpeed * deltaTime));
    s_moveTarget->LookAt(goal);
  }
  bool CanEnd() override {
    return Distance(s_moveTarget->position(), s_endTransform->position()) <= s_endDis;
  }
  void OnEnd() override { s_endAction(); }

 private:
  Ref<SceneObject> s_moveTarget;
  Ref<SceneObject> s_endTransform;
  float s_moveSpeed;
  float s_endDis;
  Action<> s_endAction;
};

bool IsPresent(const Ref<TargetObject>& target) {
  return target && !target->IsDead && target->m_shape;
}

void Howl(const TargetObject& victim) {
  const auto sounds = Tables().GetTargetEffectConfigureByID(victim.m_targetData->ID);
  if (!sounds || sounds->HowlSoundPath.empty()) return;
  victim.normalBehavior->PlayAudio(Resources::Load<AudioClip>("Sound/" + sounds->HowlSoundPath));
}

}  // namespace

void BeeHive::Describe(Type<BeeHive>& type) {
  type.Field("defaultExplosionForce", &BeeHive::defaultExplosionForce)
      .Field("SurroundEffect", &BeeHive::SurroundEffect)
      .Field("HoneyAttackEffect", &BeeHive::HoneyAttackEffect)
      .Field("ExplodeEffect", &BeeHive::ExplodeEffect)
      .Field("AttackDisappear_long", &BeeHive::AttackDisappear_long)
      .Field("AttackDisappear_short", &BeeHive::AttackDisappear_short)
      .Field("BlockColliders", &BeeHive::BlockColliders)
      .Field("FlyingSpeed", &BeeHive::FlyingSpeed);
}

void BeeHive::OnCreate() {
  parts.Find(*object());
  if (ExplodeEffect) ExplodeEffect->SetActive(false);
}

float BeeHive::hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) {
  Explode();
  return kDebrisSeconds;
}

float BeeHive::death(const ShootResultPtr& sr, const ShootDataPtr& data) {
  Explode();
  if (ExplodeEffect) {
    ExplodeEffect->SetActive(true);
    CallAfter(kBurstSeconds, Bind([this] { ExplodeEffect->SetActive(false); }));
  }
  // Both kinds of hive look up their victims by this round, so it must be set before the bees are
  // released.
  curRound = data->round;
  ReleaseBees(sr->hitRealPos);
  return kDebrisSeconds;
}

void BeeHive::Explode() {
  // A hit and a death both come here, and the flag lets the first alone break the hive. Open uses
  // the inner root unchecked, so a model without one must turn back here.
  if (std::exchange(hasExploded, true) || !parts.partsInnerRoot) return;
  if (const auto renderer = GetComponent<Renderer>()) renderer->SetEnabled(false);
  for (const Ref<Collider>& collider : BlockColliders) collider->SetEnabled(false);
  parts.Open();
  Debris::Burst(parts.pieces, *object(), parts.partsInnerRoot->up(), {0, 0, defaultExplosionForce},
                defaultExplosionForce);
  if (const auto bees = SurroundEffect ? SurroundEffect->GetComponent<ParticleSystem>() : nullptr) {
    bees->Stop();
  }
}

void BeeHive::Disperse(const Ref<SceneObject>& swarm, Vec3 place) {
  Destroy(swarm, kLingerSeconds);
  Destroy(Debris::ShowEffect(AttackDisappear_short, place), kDisperseSeconds);
  // StopSound is the subclass's: for one hive it silences the source, for the other it counts a
  // single swarm off.
  pellam::Game::DelayedCall(Bind(&BeeHive::StopSound), kDisperseSeconds);
}

void TargetHoneyFlyingEffect::Describe(Type<TargetHoneyFlyingEffect>& type) {
  type.Extends<BeeHive>().Field("BeeFlying", &TargetHoneyFlyingEffect::BeeFlying);
}

void TargetHoneyFlyingEffect::Start() {
  // The search for parts gathered the audio sources under the hive, the buzzing too. Left in the
  // list, it could be picked at random as the sound of breaking.
  std::erase(parts.splashSounds, BeeFlying);
  Debris::Sound(BeeFlying);
}

void TargetHoneyFlyingEffect::StopSound() {
  if (BeeFlying) BeeFlying->Stop();
}

void TargetHoneyFlyingEffect::ReleaseBees(Vec3 hitPoint) {
  if (FindFlyingEndPos()) honeyFlyingGo = Debris::ShowEffect(HoneyAttackEffect, hitPoint);
  Flying = static_cast<bool>(honeyFlyingGo);
  if (Flying) {
    Debris::Sound(BeeFlying);
  } else {
    StopSound();
  }
}

bool TargetHoneyFlyingEffect::FindFlyingEndPos() {
  for (const Ref<TargetObject>& target : targetObj->GetTargetMgr()->FoundObstacleTarget(curRound)) {
    const auto figure = target->aniPlayer.As<TargetExplodEffect>();
    // A hostage counts only while alive and with a TargetExplodEffect, which Arrive later uses
    // without checking for it again.
    if (!target->Is(TargetObject::ObstacleType::Woman) || target->IsDead || !figure) continue;
    woman = target;
    figure->IsAttackedByBee = true;
    FlyingEndPos = figure->head->position();
    return true;
  }
  return false;
}

void TargetHoneyFlyingEffect::Update() {
  if (!Flying) return;
  const Vec3 place = honeyFlyingGo->position();
  if (Distance(place, FlyingEndPos) > kArrivalDistance) {
    // The step is cut off at the goal, so even a long frame does not overshoot. At speed 5, ten
    // units take 2 seconds.
    honeyFlyingGo->SetPosition(MoveTowards(place, FlyingEndPos, FlyingSpeed * Time::delta()));
  } else {
    Flying = false;
    Arrive();
  }
}

void TargetHoneyFlyingEffect::Arrive() {
  if (!IsPresent(woman)) {
    Disperse(honeyFlyingGo, FlyingEndPos);
    return;
  }
  const auto figure = woman->aniPlayer.As<TargetExplodEffect>();
  figure->BeeAction();
  Destroy(Debris::ShowEffect(AttackDisappear_long, figure->BeePos->position(), figure->BeePos),
          kSettledSeconds);
  CallAfter(kSettledSeconds, Bind(&TargetHoneyFlyingEffect::StopSound));
  // At 3 seconds she is stung and the flying swarm goes; the settled swarm and the buzzing last
  // until 6.5.
  CallAfter(kStingDelay, Bind(&TargetHoneyFlyingEffect::WomanDeadByBeeAttack));
}

// The sting does no damage, but leaves her with her last life.
void TargetHoneyFlyingEffect::WomanDeadByBeeAttack() {
  Destroy(honeyFlyingGo);
  if (!IsPresent(woman)) return;
  const ShootDataPtr data =
      woman->MakeHit(curRound, woman->body().collider, FlyingEndPos, Vec3::Up(), 0);
  woman->SetLife(1);
  woman->MultiOnCollider(data, data->listResults.back(), 0, 0, HitType::Normal, false);
}

void TargetHoneyFlyingEffect_mossbrook::Start() { Global::SoundEffPlay(flyAudioClipName, true); }

void TargetHoneyFlyingEffect_mossbrook::OnDestroy() {
  Global::SoundEffStop(flyAudioClipName);
  if (targetObj) pellam::PyxExt::Horsehoney(Global::currLevel(), targetObj->IsDead);
}

void TargetHoneyFlyingEffect_mossbrook::StopSound() {
  // Each swarm counts itself off once. Two swarms go from 2 to 1, which keeps the buzzing, and
  // then to 0, which ends it; with no victims the count goes from 0 to -1 and ends it at once.
  if (--s_audioCount <= 0) Global::SoundEffStop(flyAudioClipName);
}

auto TargetHoneyFlyingEffect_mossbrook::GetTargetArray(Targets candidates, int maxCount) const
    -> Targets {
  // ReleaseBees uses the head point unchecked, so targets without one are dropped here.
  std::erase_if(candidates, [](const Ref<TargetObject>& each) {
    return !IsPresent(each) || !each->m_shape->shape.headPoint;
  });
  const auto distance = [this](const Ref<TargetObject>& each) {
    return Distance(each->getWorldPos(), object()->position());
  };
  Targets nearest;
  // Takes the minimum and removes it, over and over: distances 7, 3 and 5 with a limit of 2 give 3
  // and 5. The list is a copy, so the caller's is untouched.
  while (std::ssize(nearest) < maxCount && !candidates.empty()) {
    const auto next = std::ranges::min_element(candidates, {}, distance);
    nearest.push_back(*next);
    candidates.erase(next);
  }
  return nearest;
}

void TargetHoneyFlyingEffect_mossbrook::ReleaseBees(Vec3 hitPoint) {
  if (const Ref<Referee> battle = targetObj->mediator()) battle->CountHoneyHit();
  Destroy(object(), kDebrisSeconds);

  const Targets victims =
      GetTargetArray(targetObj->GetTargetMgr()->foundRealTarget(curRound), maxAttackNum);
  // The count must stand before the flights start, because each arrival leads to lowering it.
  s_audioCount = static_cast<int>(victims.size());
  if (victims.empty()) StopSound();
  for (const Ref<TargetObject>& victim : victims) {
    const Ref<SceneObject> swarm = Debris::ShowEffect(HoneyAttackEffect, hitPoint);
    const Ref<HeadPointDraw> headPoint = victim->m_shape->shape.headPoint;
    const Ref<SceneObject> head = headPoint->object();
    Tarsk::WorkControl::StepWorkingClass::Run(
        Detached([](auto swarm, auto head) { return swarm && head; }, swarm, head),
        MakeOwned<Move>(swarm, head, FlyingSpeed, headPoint->GetRange(),
                        Bind(&TargetHoneyFlyingEffect_mossbrook::EndAction, victim, swarm, head)));
  }
}

void TargetHoneyFlyingEffect_mossbrook::EndAction(Ref<TargetObject> victim, Ref<SceneObject> swarm,
                                                  Ref<SceneObject> head) {
  if (!IsPresent(victim)) {
    Disperse(swarm, head->position());
    return;
  }
  const Ref<SceneObject> settled = Debris::ShowEffect(AttackDisappear_long, swarm->position());
  settled->SetParent(head);
  // Kept relative to the head and taken before the swarm is destroyed, so that later stings land
  // on the head wherever it has gone.
  const Vec3 offset = swarm->position() - head->position();
  const auto stings = settled->GetOrAddComponent<ContinuousAttackScript>();
  stings->ResetData();
  // The call carries all it needs, the round included, and ends in a static method, so the stings
  // do not depend on the hive still being there.
  stings->SetData(attackCount, attackInterval, true,
                  Detached([](auto victim, auto offset, auto head,
                              auto round) { DeadByBeeAttack(victim, offset, head, round); },
                           victim, offset, head, curRound));
  Destroy(swarm);
  StopSound();
  Howl(*victim);
}

void TargetHoneyFlyingEffect_mossbrook::DeadByBeeAttack(const Ref<TargetObject>& victim,
                                                        Vec3 offset, const Ref<SceneObject>& head,
                                                        int round) {
  if (!IsPresent(victim)) return;
  Ref<Collider> part = head->GetComponent<Collider>();
  if (!part) part = victim->body().collider;
  const int value = victim->m_targetData->Value;
  const ShootDataPtr data =
      victim->MakeHit(round, part, head->position() + offset, Vec3::Up(), value);
  const ShootResultPtr sr = data->listResults.back();

  // A fifth of the maximum life, rounded down: a sturdy animal can outlive the swarm, and one
  // with less than five lives only flees.
  const int attack = victim->MaxLife / attackCount;
  // From full life, a maximum of 10 gives stings of 2: life goes 8, 6, 4, 2, and the fifth sting
  // kills, as 2 is not less than 2. A maximum of 12 also gives 2, and the animal is left with 2.
  if (attack < victim->Life()) {
    victim->HandleDamage(sr, attack, HitType::Normal);
    victim->normalBehavior->EscapeBehavior();
    return;
  }
  const Ref<TargetManager> manager = victim->GetTargetMgr();
  manager->AwardKill(value);
  // Set before the hit is dealt, so that code handling the death can already see the cause.
  victim->HoneyAttackDead = true;
  victim->MultiOnCollider(data, sr, 0, attack, HitType::Normal, false);
  manager->CheckMatchEndSoon();
}
