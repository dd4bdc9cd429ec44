/*
 * Plays the shooting part of a battle by touch: it picks a target, drags the finger until the
 * sights rest on it and lifts the finger. Hunt repeats Shoot until the battle is over, Shoot calls
 * Aim and then releases, and Aim steps the game frame by frame while a Stalk chooses, steers and
 * judges the shot. A Stalk serves one shot and carries its target, mark and timing from frame to
 * frame. The commands that act on a battle first check that one is running.
 */
#include "driver/hunter.h"

#include <chrono>

#include "driver/battle.h"
#include "driver/commands.h"
#include "driver/find.h"
#include "driver/run.h"
#include "driver/touch.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/wind/wind_manager.h"
#include "game/shooting/aiming/aim_controller.h"
#include "game/shooting/cameras/local_move_camera.h"
#include "game/shooting/cameras/stopwatch.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"

namespace driver {

namespace {

using ObstacleType = pellam::TargetController::ObstacleType;

// Clear of every button, with room to drag.
constexpr Vec2 kGrip{320, 560};
constexpr float kMaxDrag = 170;
// Degrees.
constexpr float kSteady = 0.08f;
constexpr float kMaxYaw = 50;
// Seconds spent on a weak spot before the body will do, on one target, and on one shot.
constexpr float kWeakSpotPatience = 2.5f;
constexpr float kTargetPatience = 4;
constexpr float kShotPatience = 25;
constexpr float kBurstSeconds = 1;
constexpr int kMaxShots = 400;

Ref<Shooter> TheShooter() { return Scenes::FindComponent<Shooter>(); }

// With weakSpots the active part with the highest score wins, without it the first active part
// that beats the score of a default entity. If parts of 10, 50 and 30 all do so, the choice is 50
// or 10. When no part qualifies the body's collider is returned, which may be null, as InView
// checks.
Ref<Collider> BestCollider(const TargetObject& target, bool weakSpots) {
  pellam::TargetColliderEntity best;
  for (const pellam::TargetColliderEntity& part : target.targetCtrl->colliders) {
    const bool better = part.score > best.score && (weakSpots || !best.collider);
    if (better && part.collider && part.collider->activeAndEnabled()) best = part;
  }
  return best.collider ? best.collider : target.body().collider;
}

// One pull of the trigger, from the choice of a target to the moment of release.
class Stalk {
 public:
  explicit Stalk(Quarry quarry) : quarry_(std::move(quarry)) {}

  bool HasQuarry() { return quarry_.point || Choose(); }
  // Moves the finger for the next frame.
  void Track();
  bool OnTarget() const;

 private:
  Vec3 eye() const { return shooter_->eyeCamera->object()->position(); }
  // A grenade is aimed at the feet.
  bool throws() const {
    return shooter_->mCurPlayer->tempWeaponType == Constants::TemporaryWeaponType::Grenade;
  }
  bool Wanted(const TargetObject& target) const;
  bool InView(const TargetObject& target) const;
  float Difficulty(const Ref<TargetObject>& target) const;
  bool Choose();
  Vec2 TurnTo(Vec3 point) const;

  Quarry quarry_;
  Ref<Shooter> shooter_ = TheShooter();
  Ref<TargetObject> target_;
  // Holds just the latest target that was given up; an earlier one competes on equal terms again.
  Ref<TargetObject> givenUp_;
  Ref<Collider> mark_;
  // Where the mark was at the last Track, from which the next one works out its movement.
  Vec3 lastSeen_;
  Stopwatch chase_;
};

bool Stalk::Wanted(const TargetObject& target) const {
  if (target.IsDead || !target.targetCtrl || !target.m_objShape ||
      !target.m_objShape->activeInHierarchy())
    return false;
  // A named quarry may be an obstacle or no real target at all, since the name alone decides,
  // found anywhere in the path.
  return quarry_.name.empty() ? target.isRealTarget && !target.isObstacle()
                              : Contains(PlainPath(*target.m_objShape), quarry_.name);
}

bool Stalk::InView(const TargetObject& target) const {
  const Ref<Collider> body = BestCollider(target, false);
  if (!body) return false;
  // The angle is taken sideways from where the shooter's object faces, not from the sights. The
  // ray ends at the body's centre and tests three layers, so what lies on other layers does not
  // hide a target.
  const Vec3 way = body->bounds().center - eye();
  const Vec3 local = shooter_->object()->DirectionToLocal(way);
  if (std::abs(std::atan2(local.x, local.z)) * math::kRadToDeg > kMaxYaw) return false;
  return !Physics::Raycast(Ray(eye(), way), way.length(),
                           Layers::Mask({"Ground", "Wall", "SelfWater"}));
}

// Whatever attacks comes first, then whatever is nearest the sights.
float Stalk::Difficulty(const Ref<TargetObject>& target) const {
  constexpr float kOutweighsAnyTurn = 1000;
  const bool attacks =
      target->targetCtrl->promptType == pellam::TargetController::TargetPromptType::CanAttack;
  // A turn is at most about 201 degrees (180 sideways, 90 up), so the constant does outweigh it.
  // An attacker 30 degrees off scores -970 and beats an idle target 5 degrees off, which scores 5.
  // The same attacker once given up scores 1030 and comes after both, yet is still taken if
  // nothing else is left.
  return TurnTo(target->getWorldPos()).length() - (attacks ? kOutweighsAnyTurn : 0) +
         (target == givenUp_ ? 2 * kOutweighsAnyTurn : 0);
}

bool Stalk::Choose() {
  // Clearing target_ makes the next line fall through to a new choice. Without this limit a target
  // that cannot be hit would be kept for the whole shot.
  if (target_ && chase_.elapsed() > kTargetPatience) givenUp_ = std::exchange(target_, nullptr);
  // Staying with the target keeps the sights from swinging between two that are about equally
  // near.
  if (target_ && Wanted(*target_) && InView(*target_)) return true;
  TargetManager::Targets targets =
      shooter_->targetMgr()->GetRoundTargets(shooter_->mCurPlayer->curRound);
  std::erase_if(targets,
                [this](const auto& target) { return !Wanted(*target) || !InView(*target); });
  // The smallest of an empty range is undefined, hence the test first.
  target_ = targets.empty() ? nullptr : std::ranges::min(targets, {}, [this](const auto& target) {
    return Difficulty(target);
  });
  // The new chase also renews the time allowed for a weak spot.
  chase_ = {};
  return static_cast<bool>(target_);
}

// To the right and up, in degrees, allowing for the wind.
Vec2 Stalk::TurnTo(Vec3 point) const {
  const Ray sight = shooter_->sightLine();
  const Vec3 way = (point - sight.origin).normalized();
  const Vec3 wind = WindManager::Instance().WindWithRotation(shooter_->object()->parent());
  const Vec3 across = ProjectOnPlane(wind, way);
  // Leans into the wind so that wind and aim together point along the way. If the crosswind is 0.6
  // long, the aim is 0.8 along the way and 0.6 against the wind, again of length 1. A crosswind
  // longer than 1 would put a negative number under the root, which max prevents.
  const Vec3 wanted = way * std::sqrt(std::max(0.0f, 1 - across.sqrLength())) - across;
  // In the frame of the sights x is to the right, y up and z ahead, so the two angles can be read
  // off directly. The clamp keeps asin within its domain when rounding or a strong wind makes y
  // exceed 1.
  const Vec3 local = Quat::LookRotation(sight.direction).inverse() * wanted;
  return Vec2(std::atan2(local.x, local.z), std::asin(math::Clamp(local.y, -1, 1))) *
         math::kRadToDeg;
}

void Stalk::Track() {
  Vec2 turn;
  if (quarry_.point) {
    turn = TurnTo(*quarry_.point);
  } else if (Choose()) {
    const Ref<Collider> mark = BestCollider(*target_, chase_.elapsed() < kWeakSpotPatience);
    const Vec3 now = throws() ? target_->getWorldPos() : mark->bounds().center;
    // Leads a moving mark by one frame: if it went from x 2.0 to 2.1, the aim is at 2.2. After a
    // change of mark lastSeen_ belongs to another collider, so there is no lead.
    const Vec3 step = mark == mark_ ? now - lastSeen_ : Vec3();
    mark_ = mark;
    lastSeen_ = now;
    turn = TurnTo(now + step);
  }
  const Vec2 pixels = turn / AimController::kDegreesPerPixel;
  // For the machine gun the finger moves on from where it is, by half the way still to go: 40
  // pixels right of the grip with 100 to go leads to 90. The limit of kGrip.x keeps it from
  // passing the left edge. For other weapons the distance from the grip follows the remaining
  // turn, so the finger comes back to the grip as the sights close in.
  if (shooter_->mCurPlayer->weaponType() == Global::WeaponType::Machinegun) {
    Input::Move(kGrip + ClampLength(Input::pointerPosition() - kGrip + pixels / 2, kGrip.x));
  } else {
    Input::Move(kGrip + ClampLength(pixels / AimController::JoystickSensitivity, kMaxDrag));
  }
}

bool Stalk::OnTarget() const {
  if (shooter_->Status() != Shooter::Shoot_Status::Aiming) return false;
  // The view is still zooming in, so the shot has to wait.
  if (shooter_->aimStatus() == Shooter::Aiming_Status::Aim_ZoomIn) return false;
  if (quarry_.point) return TurnTo(*quarry_.point).length() < kSteady;
  if (throws()) return target_ && TurnTo(target_->getWorldPos()).length() < kSteady;
  // Weapons other than Riflt may be 8 times as far off, 0.64 degrees instead of 0.08.
  const bool spreads = shooter_->mCurPlayer->weaponType() != Global::WeaponType::Riflt;
  if (!target_ || !mark_ || TurnTo(mark_->bounds().center).length() > kSteady * (spreads ? 8 : 1))
    return false;

  bool hits = false;
  // Being close in angle is not enough, so the game's own hit test is asked what this shot would
  // do. It must strike the target for at least the score of the mark, and a Woman among the other
  // hits forbids the shot.
  const ShootDataPtr shot = shooter_->DecideShot();
  for (const ShootResultPtr& hit : shot->listResults) {
    if (hit->targetObject == target_) {
      hits = hit->hitScore >= target_->targetCtrl->GetScore(mark_);
    } else if (hit->targetObject->Is(ObstacleType::Woman)) {
      return false;
    }
  }
  return hits;
}

// Exactly three arguments are a point in the world, as in `shoot 1 0 5`. Otherwise the first is a
// name, and an empty name leaves the choice to Stalk.
Quarry QuarryOf(const Arguments& arguments) {
  if (arguments.count() == 3)
    return {.point = Vec3(arguments.Number(0), arguments.Number(1), arguments.Number(2))};
  return {.name = arguments.count() > 0 ? arguments.Text(0) : ""};
}

void RequireBattle() {
  if (!BattleRuns()) throw ScriptError("no battle is running");
}

void AimCommand(const Arguments& arguments) {
  RequireBattle();
  Aim(QuarryOf(arguments));
}

void ShootCommand(const Arguments& arguments) {
  RequireBattle();
  Shoot(QuarryOf(arguments));
}

void HuntCommand(const Arguments&) {
  RequireBattle();
  Hunt();
}

// Hands over what a level item would: the pistol with its three bullets, or the grenade.
void Lend(const Arguments& arguments) {
  constexpr int kPistol = 50;
  constexpr int kGrenade = 51;
  constexpr int kPistolBullets = 3;
  RequireBattle();
  // Waits for a swap that may still be under way before asking for another. The wait at the end
  // lets the next command find the lent weapon in hand.
  Run::current().Await("the usual weapon", [] { return !BattleStage::Current().isSwaping; });
  const Ref<ShootView> view = TheShooter()->baseView.As<ShootView>();
  if (arguments.Text(0) == "pistol") {
    view->LendPistol(kPistol, kPistolBullets);
  } else if (arguments.Text(0) == "grenade") {
    view->LendGrenade(kGrenade);
  } else {
    throw ScriptError("lend takes pistol or grenade");
  }
  Run::current().Await("the new weapon", [] { return !BattleStage::Current().isSwaping; });
}

// Times the whole hit test of the shot that is being aimed.
void BenchShot(const Arguments&) {
  constexpr int kRuns = 200;
  RequireBattle();
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    TheShooter()->DecideShot();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  // Sorted, the 200 times give the median at index 100 and the 90th percentile at index 180.
  std::ranges::sort(times);
  std::puts(Format("{{\"hit_test_ms_p50\":{0:F3},\"hit_test_ms_p90\":{1:F3}}}", times[kRuns / 2],
                   times[kRuns * 9 / 10])
                .c_str());
}

Json ShooterState() {
  const Ref<Shooter> shooter = TheShooter();
  // Outside a battle the state is empty, and the keys about hits are missing until there is a
  // current shot.
  if (!shooter || !shooter->mCurPlayer) return {};
  Json state = Json::Object();
  state.Set("status", std::string(EnumName(shooter->Status())));
  state.Set("weapon", shooter->mCurPlayer->weapon()->id);
  state.Set("following", shooter->camTrack->curCamera()->enabled());
  state.Set("shots", static_cast<int>(shooter->mCurPlayer->roundRecorder.roundShootResult.size()));
  state.Set("scopeFov", shooter->scopeCam->fieldOfView);
  if (const ShootDataPtr shot = shooter->mCurPlayer->curShoot()) {
    state.Set("hits", static_cast<int>(shot->listResults.size()));
    state.Set("endedOn", std::string(EnumName(shot->targetType)));
    // The final target is asked for only after a hit is certain.
    state.Set("weakSpot", shot->getHited() && shot->getFinalHitTarget()->hitRatio > 1);
  }
  return state;
}

}  // namespace

// Returns whether the battle still runs. After true the finger is normally still down, and the
// caller has to lift it.
bool Aim(const Quarry& quarry) {
  Run& run = Run::current();
  AwaitTurn();
  if (!BattleRuns()) return false;
  Stalk stalk(quarry);
  const Stopwatch waited;
  // With nothing to shoot at for that long, a wasted shot at least moves the battle on.
  const auto givesUp = [&] { return !BattleRuns() || waited.elapsed() > kShotPatience; };
  while (!givesUp() && !(CanShoot() && stalk.HasQuarry())) run.Step();
  if (!BattleRuns()) return false;

  FingerDown(kGrip);
  // Grants the draw a second of its own even if the patience was nearly used up by waiting. With
  // the finger down at 24.8 seconds, the aim may go on until 25.8 rather than stop at 25.
  const float lateDraw = waited.elapsed() + 1;
  do {
    stalk.Track();
    run.Step();
    // A new wave or a refill makes the game forget the touch.
    if (!Orv::Util::DragProcessor::is_dragging) break;
  } while (BattleRuns() && !stalk.OnTarget() && !(givesUp() && waited.elapsed() > lateDraw));

  // The machine gun is kept on the target for another second with the finger held down.
  if (BattleRuns() && TheShooter()->mCurPlayer->weaponType() == Global::WeaponType::Machinegun) {
    for (const Stopwatch burst; BattleRuns() && burst.elapsed() < kBurstSeconds; run.Step())
      stalk.Track();
  }
  return BattleRuns();
}

void Shoot(const Quarry& quarry) {
  Aim(quarry);
  // Aim may come back without a finger down, when the battle ended first or the touch was lost.
  if (Input::pointerHeld()) FingerUp();
  // Gives the game time to act on the release; asked at once, CanShoot could still answer for the
  // moment before the shot.
  Run::current().Frames(2);
  // After the last bullet there is no further turn, but an offer of more.
  const auto offered = [] { return !!FindActive("Revive/Card/GiveUp"); };
  Run::current().Until([&] { return CanShoot() || !BattleRuns() || offered(); });
  // While the offer is up no turn would come, so waiting for one is left out.
  if (!offered()) AwaitTurn();
}

void Hunt() {
  for (int shots = 0; BattleRuns(); ++shots) {
    // Checked before shot 401, so that a battle that cannot be finished ends in an error instead
    // of an endless loop.
    if (shots == kMaxShots)
      throw ScriptError("the battle is still running after {0} shots", kMaxShots);
    Shoot();
  }
}

}  // namespace driver

REGISTER_COMMAND("aim", driver::AimCommand);
REGISTER_COMMAND("shoot", driver::ShootCommand);
REGISTER_COMMAND("hunt", driver::HuntCommand);
REGISTER_COMMAND("lend", driver::Lend);
REGISTER_COMMAND("bench-shot", driver::BenchShot);
REGISTER_STATE("shooter", driver::ShooterState);
