// Deciding a shot, launching its projectile, and frightening the animals round it.
#include "engine/messaging/event_bus.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/app/app.h"
#include "game/app/kit/kit_utils.h"
#include "game/battle/port/referee.h"
#include "game/battle/port/shot_host.h"
#include "game/battle/state/mode_flags.h"
#include "game/creatures/animals/normal_behavior.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/services/contrast_test.h"
#include "game/shooting/arm/arm_controller.h"
#include "game/shooting/cameras/local_move_camera.h"
#include "game/shooting/equipment/bow.h"
#include "game/shooting/flight/arrow_manager.h"
#include "game/shooting/flight/arrow_object.h"
#include "game/shooting/game_predata.h"
#include "game/shooting/shooter/shooter.h"
#include "game/shooting/shot/passable_targets.h"
#include "game/shooting/shot/shot_tracer.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_controller.h"
#include "game/targets/object/target_object.h"

namespace {

using enum Global::WeaponType;
using pellam::ContrastTest;
namespace constants = Tarsk::GlobalConstans;

constexpr float kShortRay = 1000;
constexpr float kLongRay = 2000;
// Where along a shot at an animal its curve is lifted.
constexpr float kLiftShare = 0.618f;

// Leaves startPos to the caller. The windless and windy results are the same point, as the wind is
// already in the ray that roughlyGetTarget casts.
Shooter::ShootResult_Raycast RayEndingOn(const RayHit& hit) {
  const Ref<SceneObject> struck = hit.collider->object();
  return {.hited = true,
          .result_nowind = hit.point,
          .result_wind = hit.point,
          .tag = struck->tag(),
          .layer = struck->layer()};
}

bool HasHitTargetObject(const ShootData& shot, const Ref<TargetObject>& target) {
  return std::ranges::any_of(
      shot.listResults, [&](const ShootResultPtr& hit) { return hit->targetObject == target; });
}

float ApproachRadius(pellam::TargetController& target) {
  const Ref<SphereCollider> sphere = target.GetJinJie().As<SphereCollider>();
  return sphere ? sphere->radius * sphere->object()->worldScale().x : 0;
}

// The gold score: the last of three, or the one before the crown's.
int WinningScore(int levelId) {
  constexpr size_t kGold = 2;
  const std::vector<int>& scores = Tables().GetChallengeDataByID(levelId)->Condition;
  // Three scores pick index 2, four also pick 2, and five pick 3. Fewer than three give 0, and the
  // size test comes first so that size() - 2 cannot wrap round.
  return scores.size() > kGold ? scores[std::max(kGold, scores.size() - 2)] : 0;
}

}  // namespace

Shooter::ShootResult_Raycast Shooter::roughlyGetTarget(Vec3 fireStartPos, Vec3 dir) const {
  const Ref<SceneObject> stand = object()->parent() ? object()->parent() : object();
  const Vec3 wind = baseView ? baseView->WindWithRotation(stand) : Vec3();
  // Wind is added to a direction of length 1, so its share of the deflection does not depend on
  // how long dir was.
  const Ray ray(fireStartPos, dir.normalized() + wind);
  const float length = Holds(Shotgun) ? kLongRay : kShortRay;
  // The mask is inverted: the ray strikes everything except the layers named here.
  const auto hit = Physics::Raycast(
      ray, length, ~Layers::Mask({"JinJie", constants::LayerJvJiao, "NavMesh", "Arrow"}));
  // A miss still yields a usable end point, at the far end of the ray, with no tag or layer taken
  // from a hit.
  ShootResult_Raycast result = hit ? RayEndingOn(*hit)
                                   : ShootResult_Raycast{.result_nowind = ray.PointAt(length),
                                                         .result_wind = ray.PointAt(length)};
  result.startPos = fireStartPos;
  return result;
}

Shooter::ShootResult_Raycast Shooter::CheckHitTarget(const Ray& ray) {
  // Never read, but its lifetime has to span the raycast below, so keep it a named local.
  const PassableTargets passable(targetMgr(), mCurPlayer->curRound);
  const auto hit = Physics::Raycast(ray, Holds(Riflt) ? kShortRay : kLongRay,
                                    Physics::kDefaultLayers, Triggers::Ignore);
  if (!hit) return {};
  const Ref<TargetObject> target = targetMgr()->foundTarget(mCurPlayer->curRound, hit->collider);
  // A hit counts if it belongs to a target of this round that has a controller or whose collider
  // carries the animal tag. Anything else returns the same empty result as a miss.
  if (!target || !(target->targetCtrl || hit->collider->object()->tag() == constants::AnimalTag))
    return {};
  ShootResult_Raycast result = RayEndingOn(*hit);
  result.startPos = ray.origin;
  return result;
}

Shooter::ShootResult_Raycast Shooter::AimThroughPassable() {
  // Held until roughlyGetTarget has returned, for the same reason as in CheckHitTarget.
  const PassableTargets passable(targetMgr(), mCurPlayer->curRound);
  const Ray sight = sightLine();
  return roughlyGetTarget(sight.origin, sight.direction);
}

ShootDataPtr Shooter::NewShot(const ShootResult_Raycast& sr, float speed) {
  using namespace Orv::Data::CommonDefines;
  const Vec3 from = sr.startPos;
  const Vec3 to = sr.result_nowind;
  // With the control point midway, the curve is a straight line. A shot at an animal in a round
  // that is not interactive bends upward instead.
  Vec3 control = (from + to) / 2;
  if (sr.tag == constants::AnimalTag && !targetMgr()->isInteractive(mCurPlayer->curRound)) {
    control = Lerp(from, to, kLiftShare);
    // The lift grows with the target's depth and is never less than bezierMinY. At a depth of
    // bezierMinZ the scaled part is 0.
    control.y += std::max(bezierMinY, (to.z - bezierMinZ) / bezierMaxZ * bezierMaxY);
  }
  mCurPlayer->ArrowSpeedFactor = speed;
  // Uses the straight distance even for a lifted curve: 100 units at speed 50 take 2 s. A speed of
  // 0 gives 0 seconds and avoids the division.
  const float seconds = speed > 0 ? Distance(from, to) / speed : 0;
  const ShootDataPtr data =
      ShootData::GetData(from, to, to, control, seconds, getMaterial(sr.tag),
                         getHitType(Layers::Name(sr.layer)), mCurPlayer->curRound);
  data->weaponId = mCurPlayer->weapon()->id;
  data->weaponType = mCurPlayer->weaponType();
  data->multiRounds = mCurPlayer->maxRoundIndex > 0;
  return data;
}

ShotTracer Shooter::NewTracer(const ShootDataPtr& data) {
  constexpr int kCoarseSteps = 10;
  constexpr int kFineSteps = 50;
  // Reads the weapon type from the shot, so NewShot must have filled it in first. Shotguns and
  // machine guns are traced in 10 steps, the others in 50.
  const bool coarse = data->weaponType == Shotgun || data->weaponType == Machinegun;
  return {data, targetMgr(), coarse ? kCoarseSteps : kFineSteps,
          GamePredata::Instance().ShotgunRange * Profile().shotgunRangeRatio()};
}

// Settles the whole result before anything is seen to fly: find the aim point, build the path,
// then trace it for hits. The launched projectile plays out what is stored in the returned data.
ShootDataPtr Shooter::DecideShot() {
  const ShootResult_Raycast sr = AimThroughPassable();
  // A shot at an animal flies slowly enough to be watched.
  const ShootDataPtr data =
      NewShot(sr, sr.tag == constants::AnimalTag ? constants::ShootTargetBulletSpeed
                                                 : constants::ShootMissBulletSpeed);
  ShotTracer tracer = NewTracer(data);
  // Carries the trace on past the aim point, along the sight.
  tracer.RaySupplement(Ray(data->fireDirectDestPos, sightLine().direction));
  tracer.WalkToEnd();
  // Kept for TriggerAlert, which Fire calls a frame later.
  s_alertList = tracer.startled();
  // A shot that hits ends at its last hit, so both its time and its end point are cut back to
  // that. A miss keeps the values from NewShot.
  if (const ShootResultPtr last = data->getFinalHitTarget()) {
    data->hitTime = data->totalTime = last->hitTime;
    data->fireDestPos = last->hitRealPos;
  }
  return data;
}

Task Shooter::Fire() {
  // Set before the first wait, so that a touch in the meantime finds it and does not draw a
  // shotgun again.
  bulletFlying = true;
  const ShootDataPtr data = DecideShot();
  co_await NextFrame();
  // The shot is recorded before its animation is started, so the player's current shot and the
  // referee are up to date by then.
  RecordShot(data);
  PostFire(data);
  TriggerAlert(*data, data->fireDestPos, data->getHited() ? HitType::Animal : HitType::None, 0);
}

void Shooter::RecordShot(const ShootDataPtr& shot) {
  mCurPlayer->SetCurShoot(shot);
  if (const Ref<Referee> battle = referee()) battle->TakeShot(shot);
}

// Collects the animals to frighten but does not alert them; AlertBatch does that later. Dead
// targets, those without a controller and those this shot has hit are left out.
void Shooter::TriggerAlert(const ShootData& sdata, Vec3 position, HitType hitType, int round) {
  s_waitAlertList.clear();
  // The numeric value of the hit type serves as a distance. With a value of 8, a scale of 1 and an
  // approach radius of 3, an animal is near within 11.
  const float reach = std::abs(object()->worldScale().x) * static_cast<float>(hitType);
  for (const Ref<TargetObject>& target : targetMgr()->GetRoundTargets(round)) {
    if (target->IsDead || !target->targetCtrl || HasHitTargetObject(sdata, target)) continue;
    const bool crossed = std::ranges::find(s_alertList, target) != s_alertList.end();
    const bool near =
        Tarsk::Utils::CheckDistance(target->targetCtrl->object()->position(), position,
                                    reach + ApproachRadius(*target->targetCtrl));
    // Either reason is enough: the shot's trace startled the animal, or it stands close to the
    // impact. Bosses go to the front, so AlertBatch reaches them first.
    if (crossed || near)
      s_waitAlertList.insert(target->isBoss() ? s_waitAlertList.begin() : s_waitAlertList.end(),
                             target);
  }
}

void Shooter::AlertBatch() {
  // The list is emptied before the loop, so alerts that add to it cannot disturb the iteration,
  // and a second call finds nothing to do.
  for (const Ref<TargetObject>& target : std::exchange(s_waitAlertList, {})) {
    if (!target || !target->normalBehavior) continue;
    if (target->isBoss()) {
      target->normalBehavior->BossAlertAction();
    } else {
      target->normalBehavior->Alert();
    }
  }
}

void Shooter::PostFire(ShootDataPtr data) {
  StartTask(BowShootAnim(data));
  if (!ContrastTest::fastShooting && Holds(Riflt) && data->getHited())
    targetMgr()->PauseRoundAnim(mCurPlayer->curRound);
}

// The shot is passed by value because the coroutine outlives its caller's statement; a reference
// could dangle after the first wait.
Task Shooter::BowShootAnim(ShootDataPtr data) {
  // The last projectile may have gone with the target that it stuck in.
  if (!bowCtrl->arrowObj) getNewArrow();
  // A new arrow may arrive some frames later, through ArrowLoaded, and everything below needs it.
  co_await Until([this] { return static_cast<bool>(bowCtrl->arrowObj); });
  // Held locally, as the bow may be given another arrow during the wait further down.
  const Ref<ArrowObject> arrow = bowCtrl->arrowObj;
  arrow->keepTrans();
  if (armCtrl) {
    armCtrl->PlayFireSound();
    armCtrl->OnShootGo(*data, aimCtrl);
  }
  if (data->weaponType != Machinegun) EventBus::Broadcast(kShootGo, data);
  // A bullet is spent here only in a room battle whose view asks for it on firing. The display is
  // refreshed after the count has changed.
  if (baseView && baseView->spendsBulletOnFire() &&
      mCurPlayer->gameType == GameType::ActualCombat) {
    mCurPlayer->CostBullet();
    baseView->ShowCurBullets();
  }

  co_await Frames(MagicNum::BOW_LOOSE_FRAME);
  PlayBowAnimation(data->getHited() && Holds(Shotgun) ? Bow_Anim::hit : Bow_Anim::shoot);
  // The arrow can be gone after the wait, and then there is nothing to launch. Otherwise
  // restoreTrans pairs with the keepTrans made before the animation.
  if (!arrow) co_return;
  arrow->restoreTrans();
  lookAtTarget(arrow, data);
}

// True if no hit landed on a real target that may be attacked. A shot without hits also gives
// true, since none_of holds for an empty list.
bool Shooter::CheckDropTarget(const ShootData& shootData) {
  return std::ranges::none_of(shootData.listResults, [](const ShootResultPtr& hit) {
    const Ref<TargetObject>& target = hit->targetObject;
    return target && target->isRealTarget && target->targetCtrl &&
           target->targetCtrl->promptType == pellam::TargetController::TargetPromptType::CanAttack;
  });
}

bool Shooter::CameraFollows(const ShootData& data) const {
  if (!Holds(Constants::TemporaryWeaponType::None) || Holds(Shotgun) || Holds(Machinegun))
    return false;
  if (Holds(Riflt)) return CheckDropTarget(data);

  // Outside fast shooting the camera is free to follow each arrow, and within it the last one.
  // curArrow counts from 0, so with 3 arrows the last is 2 and 2 + 1 == 3.
  const bool always =
      !ContrastTest::fastShooting || mCurPlayer->curArrow() + 1 == mCurPlayer->initedArrowCnt;
  const ShootResultPtr hit = data.getFinalHitTarget();
  if (!hit) return always;
  if (hit->targetObject) {
    // An obstacle that does not want the camera overrules everything below, even for the last
    // arrow.
    const Ref<pellam::TargetController> body = hit->targetObject->targetCtrl;
    if (body && body->TcType != pellam::TargetController::ObstacleType::None && !body->CameraFollow)
      return false;
  }
  // In fast shooting an earlier arrow is followed if it wins the level: 22 points so far and a hit
  // of 8 reach a winning score of 30.
  return always ||
         hit->hitScore + mCurPlayer->curScore() >= WinningScore(mCurPlayer->choosenFieldID);
}

void Shooter::lookAtTarget(const Ref<ArrowObject>& arrow, const ShootDataPtr& data) {
  const bool follow = CameraFollows(*data);
  // The eye and gun cameras are switched off and the flight camera takes over with the field saved
  // in SetPlayer. If the shot is not followed, the player's view stays.
  if (follow) {
    eyeCamera->SetEnabled(false);
    gunCamera->SetEnabled(false);
    if (armCtrl) armCtrl->SetScopeVisible(false);
    camTrack->curCamera()->SetEnabled(true);
    camTrack->curCamera()->fieldOfView = original_Fov;
  }
  if (data->getHited() && data->weaponType != Shotgun) camTrack->PlayEffect();
  Launch(arrow, data);
  camTrack->OnTrackEx(data, arrow->m_transHeader,
                      follow || (!ContrastTest::fastShooting && !Holds(Shotgun)));
}

void Shooter::Launch(const Ref<ArrowObject>& arrow, const ShootDataPtr& data) {
  const ShootResultPtr hit = data->getFinalHitTarget();
  // Written on every launch, with null for a miss, so a reused arrow does not keep its previous
  // target. getNewOrResetArrow depends on this value.
  arrow->final_to = hit ? targetMgr()->FindObject(data->round, hit->id) : nullptr;
  if (hit) arrow->targetPos = hit->hitRealPos;
  arrow->arrowFx = arrowFxMgr;
  arrow->PlayArrowFlight();
  arrow->Shoot(data, targetMgr(), camTrack);
  arrowFxMgr->preLoadWhenArrowOK();
  arrowFxMgr->playArrowFx(ArrowState::fly, arrow->m_transHeader, data->fireDestPos);
}

bool Shooter::getNewOrResetArrow(bool hitted, EnvMaterials missTag, HitObjectType objType) const {
  // A miss gives true unless it struck ground, wall or target. A hit gives true only if the
  // arrow's final target is penetrative, so ask before resetPreArrow clears that target.
  if (!hitted)
    return objType != HitObjectType::Ground && objType != HitObjectType::Wall &&
           objType != HitObjectType::Target;
  const Ref<ArrowObject> arrow = Go_Arrow ? Go_Arrow->GetComponent<ArrowObject>() : nullptr;
  return arrow && arrow->final_to && arrow->final_to->Has(TargetAttribs::IsPenetrative);
}

void Shooter::resetPreArrow() {
  if (bowCtrl && bowCtrl->arrowObj) bowCtrl->arrowObj->final_to = nullptr;
  if (!Holds(Machinegun)) EventBus::Broadcast(kReuseBullet);
}

void Shooter::getNewArrow() {
  // The slot and its status bit stay empty until ArrowLoaded fills them again.
  Go_Arrow = nullptr;
  Clear_Load_Status(Shoot_Res_Status::Arrow_Loaded);
  // A shot can land while the player is leaving, when the bullets have been put away.
  if (arrowManager) arrowManager->getArrow(BindWeak(&Shooter::ArrowLoaded));
}

// Cell 0 has no limit here. Elsewhere, with 10 bullets per gun, 9 fired still allows a shot, while
// 10 refuses it and tells the host. A weapon with no entry is refused without a message.
bool Shooter::CheckBulletCount() {
  if (Orv::Data::PlayerProxy::instance().param().cellIndex == 0) return true;
  // Kept in a local because `used` points into this map.
  const OrderedMap<int, int> fired = Profile().GetDungonBullets();
  const int* used = fired.Find(mCurPlayer->weapon()->id);
  if (!used) return false;
  if (*used < ModeFlags::DungonBulletPerGun) return true;
  if (const Ref<ShotHost> view = levelHost()) view->OnDungonBulletsRunout();
  return false;
}

void Shooter::playShootSound() {
  PlaySound(
      Random::Pick(std::array{constants::SE_SHOOT1, constants::SE_SHOOT2, constants::SE_SHOOT3}));
}
