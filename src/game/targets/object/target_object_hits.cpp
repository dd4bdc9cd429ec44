/*
 * Applies hits to targets and spreads explosions between them. Whatever the source, a hit ends up
 * in MultiOnCollider, which takes off life and then either plays the hit reaction or calls Die.
 * Hits that no shot produced, such as those from buffs, area kills and blasts, first get their
 * shot data from MakeHit, with a single result in it. A dying oil drum blasts other targets from
 * inside Die, so these calls can nest, and they rely on IsDead being set early.
 */
#include "engine/anim/animation.h"
#include "engine/messaging/event_bus.h"
#include "engine/physics/physics.h"
#include "game/app/app.h"
#include "game/app/kit/kit_utils.h"
#include "game/app/tasks/rig_async_task.h"
#include "game/app/util/kiln_anim_utility.h"
#include "game/battle/port/referee.h"
#include "game/battle/port/target_bars.h"
#include "game/battle/state/battle_data_source.h"
#include "game/battle/state/player_info.h"
#include "game/creatures/buffs/buff_manager.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/services/pyx_ext.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"
#include "game/targets/special/exploding_targets.h"
#include "game/targets/special/falling_targets.h"

namespace {

constexpr float kBlastReach = 1000;
constexpr int kSpreadScore = 10;
constexpr float kBlockRadius = 6;
constexpr float kFullAccuracy = 100;
constexpr char kTargetRootName[] = "TargetGroup";

// The member pointer picks which sound column of the row to play. A missing row or an empty path
// plays nothing.
void PlayRowSound(int targetID, std::string pellam::TargetEffectConfigureDefine::* sound) {
  const auto row = Tables().GetTargetEffectConfigureByID(targetID);
  if (row && !((*row).*sound).empty()) PlaySound((*row).*sound);
}

}  // namespace

// Each call makes a new draw and writes isCrit into the data, so call it once per hit. With a crit
// chance of 25, a draw below 25 is a crit; power 40 and a multiplier of 1.5 then give 60.
int TargetObject::GetAttackDamage(const ShootDataPtr& data) {
  const int power = pellam::CacheDataClass::GetWeiLi(0);
  data->isCrit = Random::Range(0, 100) < pellam::CacheDataClass::GetCrits(0);
  if (!data->isCrit) return power;
  return math::ToInt(pellam::CacheDataClass::GetCriticalHit() * static_cast<float>(power));
}

void TargetObject::MultiOnCollider(ShootDataPtr data, ShootResultPtr sr, int seqence,
                                   int attackValue, HitType hitType, bool buffhit) {
  // An inactive target or a negative score ends the hit before any effect, damage or count.
  if (!IsActivated() || sr->hitScore < 0) return;

  const int ring = data->listResults.empty() ? 0 : data->listResults.back()->hitScoreIndex;
  playEffect(TargetEffStatus::Hit, sr->hitRealPos, ring + 1, seqence);
  HandleDamage(sr, attackValue, hitType);
  // Damage dealt by a buff must not use up an item and start another buff.
  if (!buffhit) CreateBuff(attackValue);
  // A buff's first damage may have finished it off.
  if (IsDead) return;
  // Counted before Die reads it, so the killing hit is included: a target that falls to its third
  // hit reports 3.
  ++hitTargetCount;
  ReportHit(*sr);
  if (isRealTarget) Global::CreateEffect(Tarsk::GlobalConstans::bloodLoadPath, sr->hitRealPos);

  if (m_life < 1) {
    Die(data, sr);
  } else {
    PlayAnimation(TargetObjAniState::hit, sr->hitDirection, sr, data, m_life);
    PlayRowSound(m_targetData->ID, &pellam::TargetEffectConfigureDefine::hitSoundPath);
  }
}

// The floating number appears only for real targets and positive damage, but life is taken off in
// every case.
void TargetObject::HandleDamage(const ShootResultPtr& sr, int attackValue, HitType hitType) {
  sr->hitRatio = static_cast<float>(sr->hitScore);
  if (attackValue > 0 && isRealTarget) {
    BattleDataSource::Instance().CreatHitUI(attackValue, sr->hitRealPos, hitType);
  }
  Hit(attackValue);
}

void TargetObject::Hit(int hitValue) {
  // Life may go below zero, as 5 - 12 = -7, and the life bar is given that value. Death is
  // therefore tested as less than 1, not as equal to 0.
  m_life -= hitValue;
  if (hpManger) hpManger->OnAttacked(m_life);
}

// Spends the level item the player has active on this hit and turns it into a buff. Without an
// active item or a buff manager nothing is spent.
void TargetObject::CreateBuff(int attackValue) {
  BattleDataSource& battle = BattleDataSource::Instance();
  const int item = battle.activeLevelItemID;
  if (item <= 0 || !BuffMgr) return;

  EventBus::Broadcast(kLevelItemSelect, false);
  pellam::PyxExt::LogConsumeLevelItem(item, "HitTarget");
  Profile().ConsumeLevelItem(item);
  EventBus::Broadcast(kLevelItemRefresh, item);
  // Cleared before AddBuff, whose first damage may kill at once. If that sets off a drum, the
  // blast hits come back here and would otherwise spend the same item again.
  battle.activeLevelItemID = battle.wantBuyLevelItemID = 0;
  BuffMgr->AddBuff(item, attackValue);
}

void TargetObject::ReportHit(const ShootResult& sr) const {
  if (sr.targetObject && sr.targetObject->m_objShape) {
    const auto log = sr.isWeakSpot() ? pellam::PyxExt::HitVulnerability : pellam::PyxExt::HitNormal;
    log(sr.targetObject->m_objShape->name(), Global::currLevel());
  }
  const Ref<Referee> battle = mediator();
  if (sr.isWeakSpot() && battle) battle->CountHeartHit(m_targetData->ID);
}

void TargetObject::Die(const ShootDataPtr& data, const ShootResultPtr& sr) {
  // Set before anything else, because the blast below skips dead targets. This keeps a drum from
  // hitting itself, and two drums from setting each other off without end.
  IsDead = true;
  mShootRound = data->round;
  // From here on the result carries the row's Value instead of the ring score; BuffKilled awards
  // this number after the hit returns.
  sr->hitScore = m_targetData->Value;
  sr->landedKill = true;
  Shooter::isRestAimCtrl = true;

  if (pistolInUse()) {
    sr->realHitForPistol = true;
    const Vec3 at = GetRandomHitPos(sr->hitRealPos);
    if (const Ref<Referee> battle = mediator())
      battle->ShowHitScore(Format("+{0}", sr->hitScore), at, mTargetMgr->targetRoot());
  }
  const float seconds = PlayAnimation(TargetObjAniState::death, Vec2::One(), sr, data);
  // Read and reset in one step, so a target that is revived counts its hits from 0.
  const int hitsTaken = std::exchange(hitTargetCount, 0);
  if (const Ref<Referee> battle = mediator()) battle->CountKill(m_targetData->ID, hitsTaken);
  PlayRowSound(m_targetData->ID, &pellam::TargetEffectConfigureDefine::deathSoundPath);

  if (Is(ObstacleType::OilDrum)) BoomAllTarget(data->round);
  // With no death animation time, or a target that CanDestroy rejects, the object is not hidden
  // here.
  if (seconds > 0 && CanDestroy()) {
    // Set ahead of the task, so that a round shown in this frame leaves the death in view.
    isDelayInactiving = true;
    Orv::Util::RigAsyncTask::addCoroutine(delayInactive(seconds, m_objShape));
  }
  if (Is(ObstacleType::CSObstacle)) Reborn();
  if (isBoss()) {
    BattleDataSource::Instance().bossID = m_targetData->ID;
    BattleDataSource::Instance().AssignBossReward();
    if (nameShow) nameShow->SetActive(false);
  }
}

// A CSObstacle does not qualify by being penetrative, since Die revives it; it can still qualify
// through its controller.
bool TargetObject::CanDestroy() const {
  if (Has(TargetAttribs::IsPenetrative) && !Is(ObstacleType::CSObstacle)) return true;
  return targetCtrl && targetCtrl->isMonsterOrBullet();
}

// Runs across frames, so the object is held by reference and tested again after the wait, as it
// may have been destroyed in the meantime.
Task TargetObject::delayInactive(float t, Ref<SceneObject> go) {
  // A carrier must not drag the remains along.
  if (go && go->parent() && go->parent()->name() != kTargetRootName) go->SetParent({});
  KilnAnimUtility::SafeStop(m_aniEventCtrl);
  co_await Seconds(t);

  if (go && Is(ObstacleType::CSMonsterBullet)) DestroyTarget(true);
  // Tested once more, because DestroyTarget may just have removed the object.
  if (go) go->SetActive(false);
  RemoveMessenger();
}

Vec3 TargetObject::GetRandomHitPos(Vec3 pos) {
  return pos + Vec3{Random::Range(-2.0f, 2.0f), Random::Value(), 0};
}

void TargetObject::DropDownRigibody() {
  if (const auto faller = aniPlayer.As<DropDownTarget>()) faller->OpenRigiAndDropDown();
}

// The data always holds exactly one result, so callers can take listResults.back() without a test.
// Without a collider, material and hit type stay None.
ShootDataPtr TargetObject::MakeHit(int round, const Ref<Collider>& collider, Vec3 position,
                                   Vec3 normal, int score) {
  const ShootDataPtr data =
      ShootData::GetData({}, {}, {}, {}, 0, EnvMaterials::None, HitObjectType::None, round);
  if (collider) {
    data->targetMat = Orv::Data::CommonDefines::getMaterial(collider->object()->tag());
    data->targetType =
        Orv::Data::CommonDefines::getHitType(Layers::Name(collider->object()->layer()));
  }
  const ShootResultPtr sr = ShootResult::GetData(ID(), normal, position, 0, ShootResult::kNoRing,
                                                 score, collider, Vec2::One());
  sr->targetObject = this;
  data->listResults.push_back(sr);
  return data;
}

pellam::TargetColliderEntity TargetObject::body() const {
  return targetCtrl && !targetCtrl->colliders.empty() ? targetCtrl->colliders.front()
                                                      : pellam::TargetColliderEntity();
}

// The position is the one given, or else that of the first collider, or else a default Vec3. In
// ActualCombat the score is 0, which still passes the test for negative scores in MultiOnCollider.
ShootDataPtr TargetObject::MakeBodyHit(int round, int damage, std::optional<Vec3> position) {
  const auto [collider, score] = body();
  const Ref<PlayerInfo> player = mTargetMgr->player();
  const bool inRoom = player && player->gameType == GameType::ActualCombat;
  const Vec3 onBody = collider ? collider->object()->position() : Vec3();

  const ShootDataPtr data =
      MakeHit(round, collider, position.value_or(onBody), {}, inRoom ? 0 : score);
  // Raised to at least 1, so a buff tick of 0 still costs one point of life.
  data->hitDamage = data->baseDamage = math::Max(damage, 1);
  data->hitAccuracy = kFullAccuracy;
  return data;
}

// Despite the name, the target can survive. The life lost is the attack roll times the collider's
// score, while the damage argument is only recorded in the data: power 40 and score 3 take 120, so
// a target with 200 keeps 80. The result is null for a target without a controller.
ShootResultPtr TargetObject::Killed(int index, int round, int damage) {
  if (!targetCtrl) return {};
  const ShootDataPtr data = MakeBodyHit(round, damage, {});
  const ShootResultPtr sr = data->listResults.back();
  MultiOnCollider(data, sr, index, GetAttackDamage(data) * sr->hitScore, HitType::Normal, false);
  return sr;
}

ShootResultPtr TargetObject::BuffKilled(int index, int round, int damage) {
  if (!targetCtrl) return {};
  const Ref<HeadPointDraw> head = m_shape->shape.headPoint;
  const ShootDataPtr data =
      MakeBodyHit(round, damage, head ? std::optional(head->object()->position()) : std::nullopt);
  const ShootResultPtr sr = data->listResults.back();

  // Taken before the hit, since m_life stays below 1 on a dead target and each further buff tick
  // would award the kill again.
  const bool wasAlive = IsActivated();
  MultiOnCollider(data, sr, index, data->hitDamage, HitType::Poison, true);
  if (wasAlive && m_life < 1) mTargetMgr->AwardKill(sr->hitScore);
  mTargetMgr->CheckMatchEndSoon();
  return sr;
}

// A radius of 0 or less reaches the whole round. Otherwise the limit is exclusive: with radius 5,
// a target at exactly 5 is spared.
void TargetObject::KilledWithRadius(int round, int damage, float killRadius) {
  KillOthers(round, damage, [&](Vec3 place) {
    return killRadius <= 0 || Distance(place, getWorldPos()) < killRadius;
  });
}

void TargetObject::KilledWithRectangle(int round, int damage,
                                       const std::vector<Vec3>& rectangleList) {
  KillOthers(round, damage,
             [&](Vec3 place) { return tarsk::Utils::IsPointInPolygon(place, rectangleList); });
}

void TargetObject::KillOthers(int round, int damage, const std::function<bool(Vec3)>& reaches) {
  int killed = 0;
  for (const Ref<TargetObject>& other : mTargetMgr->GetRoundTargets(round)) {
    // IsDead is read at each turn of the loop, so a target that fell to a drum set off earlier in
    // the same loop is passed over.
    if (other == this || other->IsDead || !other->m_objShape) continue;
    if (reaches(other->getWorldPos())) other->Killed(killed++, round, damage);
  }
}

// Whatever the ray meets first supplies the collider and the point, while the result names this
// target. If the ray meets nothing, the target is unchanged and the caller's count does not move.
bool TargetObject::TakeBlast(Vec3 origin, Vec3 toward, int round, int sequence, int score) {
  const Ray ray(origin, toward - origin);
  const std::optional<RayHit> hit = Physics::Raycast(ray, kBlastReach);
  if (!hit) return false;
  const ShootDataPtr data = MakeHit(round, hit->collider, hit->point, ray.direction, score);
  // With life at 1, a blow of 1 or more is enough, however much was left: score 10 and power 40
  // make 400.
  m_life = 1;
  MultiOnCollider(data, data->listResults.back(), sequence, GetAttackDamage(data) * score,
                  HitType::Normal, false);
  return true;
}

void TargetObject::BoomAllTarget(int round) {
  if (!ModelCenter) return;
  const Vec3 origin = ModelCenter->position();
  int reached = 0;
  for (const Ref<TargetObject>& other : mTargetMgr->GetRoundTargets(round)) {
    if (other->IsDead || !other->ModelCenter) continue;
    // A fake target takes part only if its player is an ExplodSpreadEffect.
    if (!other->isRealTarget && !other->aniPlayer.As<ExplodSpreadEffect>()) continue;
    reached += other->TakeBlast(origin, other->ModelCenter->position(), round, reached, 0);
  }
}

// Begins with the real targets of the round and strikes out the origin, every live blocker and
// whatever stands behind one; the rest take the blast. A penetrative blocker shields nothing and
// is not struck out here.
void TargetObject::CheckSpreadTarget(int targetID, int round) {
  const Ref<TargetObject> origin = mTargetMgr->FindObject(round, targetID);
  if (!origin) return;

  TargetManager::Targets exposed = mTargetMgr->foundRealTarget(round);
  std::erase(exposed, origin);
  for (const Ref<TargetObject>& blocker : mTargetMgr->GetRoundTargets(round)) {
    if (blocker == origin || !blocker->IsBlockExplod || blocker->IsDead) continue;
    if (blocker->Has(TargetAttribs::IsPenetrative)) continue;
    std::erase(exposed, blocker);
    for (const Ref<Collider>& shielded : CheckBlockTarget(*origin, *blocker)) {
      std::erase_if(exposed, [&](const auto& each) { return each->FindCollider(shielded); });
    }
  }

  int reached = 0;
  for (const Ref<TargetObject>& other : exposed) {
    reached +=
        other->TakeBlast(origin->getWorldPos(), other->getWorldPos(), round, reached, kSpreadScore);
  }
}

// Finds what lies behind a blocker as seen from the origin. With the origin at x = 0 and the
// blocker at x = 10, the ray starts at 10 and runs on towards larger x.
std::vector<Ref<Collider>> TargetObject::CheckBlockTarget(const TargetObject& origin,
                                                          const TargetObject& start) {
  if (!origin.ModelCenter || !start.ModelCenter) return {};
  const Vec3 from = start.ModelCenter->position();
  const Ray ray(from, from - origin.ModelCenter->position());
  const std::optional<RayHit> first = Physics::Raycast(ray, kBlastReach);
  if (!first) return {};

  std::vector<Ref<Collider>> shielded;
  // The capsule spans from the blocker's centre to the first thing hit and is swept onward, so
  // colliders up to 6 units off the line count as shielded too.
  for (const RayHit& hit :
       Physics::SweepCapsule(from, first->point, kBlockRadius, ray.direction, kBlastReach)) {
    shielded.push_back(hit.collider);
  }
  return shielded;
}
