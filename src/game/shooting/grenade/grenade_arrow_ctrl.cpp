/*
 * Carries a grenade from the hand to its blast. Start shapes the blast capsule; rengshoulei
 * detaches the grenade and lays out the curve that Update follows. The flight ends near the marked
 * spot or on touching a standing target, and both ways lead to DestroyArrow, which scores the
 * targets, records the shot and schedules the end of the round. A set mBezier marks the flight, so
 * touches before the throw or after the blast have no effect.
 */
#include "game/shooting/grenade/grenade_arrow_ctrl.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/battle/port/referee.h"
#include "game/battle/port/shot_host.h"
#include "game/shooting/arm/arm_controller.h"
#include "game/shooting/effects/delay_disable.h"
#include "game/shooting/grenade/grenade_attack_range_ctrl.h"
#include "game/shooting/shot/shot_hits.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_controller.h"
#include "game/targets/object/target_object.h"

namespace {

constexpr char grenade_pull[] = "Grenade_pull";
constexpr char grenade_boom[] = "Grenade_boom";
constexpr char kBlastPath[] = "Prefabs/Effect/fx_grenade_drum";
constexpr char kTouchEvent[] = "GRENADE_MOVE_COLLISION";
// It goes off this near its spot.
constexpr float mCheckDis = 0.5f;
// The height in the world that its curve is drawn towards.
constexpr float mFlyHeight = 10;
// The blast reaches further ahead than back, by this share of its length.
constexpr float kBlastLead = 0.2f;
constexpr float kRoundEndDelay = 0.1f;

bool IsStanding(const Ref<TargetObject>& target) {
  return target && !target->IsDead && target->m_shape && target->targetCtrl;
}

}  // namespace

REGISTER_COMPONENT(GrenadeArrowCtrl);
REGISTER_COMPONENT(GrenadeArrowCollisionHandler);

void GrenadeArrowCollisionHandler::OnTriggerEnter(const Ref<Collider>& other) {
  // The event carries only the collider, so the listening controller decides whether its own
  // grenade is flying and whether the touch counts.
  EventBus::Broadcast(kTouchEvent, other);
}

void GrenadeArrowCtrl::Describe(Type<GrenadeArrowCtrl>& type) {
  type.Field("attackRadius", &GrenadeArrowCtrl::attackRadius)
      .Field("attackHeight", &GrenadeArrowCtrl::attackHeight)
      .Field("loop", &GrenadeArrowCtrl::loop)
      .Field("arrow", &GrenadeArrowCtrl::arrow)
      .Field("armCtrl", &GrenadeArrowCtrl::armCtrl)
      .Method("lashouhuan", &GrenadeArrowCtrl::lashouhuan)
      .Method("rengshoulei", &GrenadeArrowCtrl::rengshoulei);
}

void GrenadeArrowCtrl::OnCreate() {
  EventBus::AddPermanent<Ref<Collider>>(kTouchEvent,
                                        Bind(&GrenadeArrowCtrl::ArrowCollisionDestroy));
  // The event that recentres the marker on the ground also puts the ring back on the grenade.
  EventBus::AddPermanent(kGrenadeShowEffect, Bind(&GrenadeArrowCtrl::AimCancel));
}

void GrenadeArrowCtrl::Start() {
  mCollider = arrow->ComponentInChildren<CapsuleCollider>();
  if (!mCollider) return;
  mCollider->SetEnabled(false);
  mCollider->radius = attackRadius;
  // The rounded ends take up the radius, so the end points sit inside the half height: height 2
  // and radius 0.5 put them 0.5 either side of the centre. A height below twice the radius gives a
  // sphere.
  mCollider->to = Vec3::Forward() * std::max(0.0f, attackHeight / 2 - attackRadius);
  mCollider->from = -mCollider->to;
  mCollider->center = Vec3::Forward() * kBlastLead * attackHeight;
}

// A grenade that has been thrown is no longer a child of the arm.
void GrenadeArrowCtrl::OnDestroy() { Destroy(arrow); }

void GrenadeArrowCtrl::lashouhuan() {
  PlaySound(grenade_pull);
  loop->SetActive(false);
}

void GrenadeArrowCtrl::rengshoulei() {
  if (!armCtrl || !armCtrl->mShooter) return;
  const Ref<PlayerInfo> player = armCtrl->mShooter->mCurPlayer;
  mShootView = armCtrl->mShooter->levelHost();
  mRound = player->curRound;

  // From now on it belongs to the field, and to the cameras that show the field.
  arrow->SetParent(nullptr);
  // With its rotation cleared, the grenade's forward is the world's forward, however the arm was
  // turned, and the blast leads that way.
  arrow->SetRotation({});
  arrow->SetLayerRecursively(Layers::kIgnoreRays);
  const Vec3 start = arrow->position();
  // The spot is read once, at the throw; moving the marker later does not bend the flight.
  const Vec3 end = mShootView->grenadeRange()->GetGrenadeEffectCenter();
  mBezier = Orv::Util::Bezier{start, ((start + end) / 2).WithY(mFlyHeight), end};
  mStartTime = Time::now();
  // Timed by the straight distance: 30 apart at speed 15 takes 2 seconds. The curve is longer than
  // that line, so the grenade really travels somewhat faster.
  mSetpTime = Distance(start, end) / player->ArrowSpeed();
}

void GrenadeArrowCtrl::Update() {
  if (!mBezier) return;
  arrow->SetPosition(
      mBezier->GetPointAtTime(math::InverseLerp(0, mSetpTime, Time::now() - mStartTime)));
  if (Distance(arrow->position(), mBezier->p2) < mCheckDis) DestroyArrow();
}

void GrenadeArrowCtrl::ArrowCollisionDestroy(Ref<Collider> col) {
  // mBezier is tested first because mShootView is only set by the throw.
  if (mBezier && col && !col->isTrigger &&
      IsStanding(mShootView->targets()->foundTarget(mRound, col)))
    DestroyArrow();
}

void GrenadeArrowCtrl::DestroyArrow() {
  // Cleared before anything else, so that neither Update nor a touch raised by enabling the
  // capsule can set off a second blast.
  mBezier.reset();
  HitTargetsInBlast();
  EventBus::Broadcast(kPlay);
  CallAfter(kRoundEndDelay, Bind([this] { mShootView->referee()->RoundFinish(); }));
  PlaySound(grenade_boom);
  if (const Ref<SceneObject> blast = Resources::Template(kBlastPath))
    Instantiate(blast)->GetComponent<DelayDisable>()->PlayEff(arrow->position());
  arrow->SetActive(false);
}

void GrenadeArrowCtrl::HitTargetsInBlast() {
  if (mCollider) mCollider->SetEnabled(true);
  const ShootDataPtr data = CreateShootData();
  int index = 0;
  for (const Ref<TargetObject>& target : mShootView->targets()->GetRoundTargets(mRound)) {
    // Fallen targets and obstacles are passed over without using up an index. A standing target
    // that is missed does use one: if only the third of three is hit, its index is 2.
    if (!IsStanding(target) ||
        target->targetCtrl->TcType != pellam::TargetController::ObstacleType::None)
      continue;
    if (const ShootResultPtr hit = GetNearestMaxScore(target)) {
      ApplyHit(*target, data, hit, index);
      data->listResults.push_back(hit);
    }
    ++index;
  }
  // Recorded even when the blast hit nothing, with an empty result list.
  armCtrl->mShooter->RecordShot(data);
}

ShootDataPtr GrenadeArrowCtrl::CreateShootData() const {
  const ShootDataPtr data =
      ShootData::GetData({}, {}, {}, {}, 0, EnvMaterials::None, HitObjectType::None, mRound);
  data->hitDamage = data->baseDamage = 1;
  data->hitAccuracy = 100;
  return data;
}

// Chooses by score, not by distance: among the colliders whose object's position lies within the
// bounds of the capsule, the highest score wins. Scores of 5, 8 and 8 give the first 8.
ShootResultPtr GrenadeArrowCtrl::GetNearestMaxScore(const Ref<TargetObject>& to) const {
  if (!mCollider) return nullptr;
  const Bounds blast = mCollider->bounds();
  Ref<Collider> best;
  int bestScore = 0;
  for (const auto& entry : to->targetCtrl->colliders) {
    // Parts without a positive score count only on a roll droid.
    if (!entry.collider || (entry.score <= 0 && !to->IsRollDroid()) ||
        !blast.Contains(entry.collider->object()->position()))
      continue;
    if (bestScore != 0 && entry.score <= bestScore) continue;
    best = entry.collider;
    bestScore = entry.score;
  }
  if (!best) return nullptr;
  const ShootResultPtr hit =
      ShootResult::GetData(to->ID(), {}, best->object()->position(), 0, ShootResult::kNoRing,
                           bestScore, best, Vec2::One());
  hit->targetObject = to;
  return hit;
}
