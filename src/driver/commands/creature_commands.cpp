// Watching creatures, and setting up those that no level creates.

#include "driver/commands.h"
#include "driver/find.h"
#include "driver/hunter.h"
#include "driver/run.h"
#include "engine/anim/animation.h"
#include "game/battle/flow/base_shoot_view.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/state/player_info.h"
#include "game/creatures/animals/herd.h"
#include "game/creatures/animals/normal_behavior.h"
#include "game/creatures/birds/crows.h"
#include "game/creatures/birds/landing_spot.h"
#include "game/creatures/buffs/n2_controller.h"
#include "game/creatures/monsters/be_attack_controller.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"

namespace driver {
namespace {

using BehaviorType = NormalAnimatorController::BehaviorType;
using FollowState = AnimalFollowerController::FollowState;

constexpr float kGasRadius = 8;
constexpr int kPoisonItem = 1;
// A near miss passes this far up from the middle of a creature's earshot to its top.
constexpr float kMissHeight = 0.9f;

// Finds active objects only; a hidden one fails the script just as a missing one does.
Ref<SceneObject> Require(const std::string& name) {
  const Ref<SceneObject> object = FindActive(name);
  if (!object) throw ScriptError("there is no such object");
  return object;
}

Ref<SceneObject> Place(std::string_view path, Vec3 position) {
  return Instantiate(Resources::Template(path), position, Quat());
}

// Takes two neighbouring words as x and z and puts the point at height 0.
Vec3 GroundPoint(const Arguments& arguments, int first) {
  return {arguments.Number(first), 0, arguments.Number(first + 1)};
}

void AwaitAt(const Arguments& arguments) {
  const std::string& name = arguments.Text(0);
  const auto there = [&](const Ref<SceneObject>& object) {
    // Both points lie at height 0, so only the distance along the ground counts. An object at (3,
    // 2, 4) is 5 away from 0 0 and passes with a radius of 5.
    return Distance(object->position().WithY(0), GroundPoint(arguments, 1)) <= arguments.Number(3);
  };
  // Checked up front, so that a wrong name fails at once instead of using up the wait.
  Require(name);
  Run::current().Await(name + " to get there", [&] {
    const auto all = FindAll(name);
    // all_of is true for an empty list, so without the first test objects that vanished on the way
    // would count as having arrived. Every match has to be there in the same frame.
    return !all.empty() && std::ranges::all_of(all, there);
  });
}

void AwaitClip(const Arguments& arguments) {
  const Ref<Animation> player = Require(arguments.Text(0))->ComponentInChildren<Animation>();
  // Any one of the clips will do. The words are split at spaces, so a clip whose name holds a
  // space cannot be named here.
  const std::vector<std::string> clips = Split(arguments.Rest(1), ' ');
  Run::current().Await("the clip", [&] {
    return player &&
           std::ranges::any_of(clips, [&](const auto& clip) { return player->IsPlaying(clip); });
  });
}

void Miss(const Arguments& arguments) {
  const Ref<SceneObject> earshot = Require(arguments.Text(0))->FindDescendant("Earshot");
  if (!earshot) throw ScriptError("it hears no shots");
  // The shot is aimed at a fixed point, so a walking animal has to come to rest first.
  if (const Ref<NavAgent> agent = Require(arguments.Text(0))->GetComponent<NavAgent>()) {
    // Waiting for movement first matters: an animal that has not set off yet also has no velocity,
    // and would pass as at rest only to walk away from the shot.
    Run::current().Await("it to walk", [&] { return agent->velocity() != Vec3(); });
    Run::current().Await("it to stand", [&] { return agent->velocity() == Vec3(); });
  }
  // Read after the waits, since the bounds move with the animal.
  const Bounds bounds = earshot->GetComponent<Collider>()->bounds();
  // With the middle at height 1 and the top at 2, the shot passes at 1.9, straight above the
  // middle and still within the earshot's bounds.
  Shoot({.point = Lerp(bounds.center, bounds.center.WithY(bounds.max().y), kMissHeight)});
}

// Takes the number of followers, then the leader's x and z. A count of 0 places the leader alone.
void Crows(const Arguments& arguments) {
  const auto leader =
      Place("creatures/crow_leader", GroundPoint(arguments, 1))->GetComponent<CrowLeader>();
  for (int number = 1; number <= arguments.Integer(0); ++number) {
    const auto follower = Place("creatures/crow_follower", leader->GetRandomFollowPos())
                              ->GetComponent<CrowFollower>();
    follower->leader = leader;
    follower->indexID = number;
    leader->childList.push_back(follower);
  }
  // Has to follow the loop, once childList holds every follower and each has its leader and
  // number.
  leader->InitNeighbourList();
  Run::current().Step();
}

void LeadCrows(const Arguments& arguments) {
  // The leader is looked up by name, because `crows` keeps no reference to it between commands.
  Require("crow_leader")->GetComponent<CrowLeader>()->MoveTo(GroundPoint(arguments, 0));
}

void Gas(const Arguments& arguments) {
  // The cloud is set up with the battle's target manager and the player's current round, so it
  // cannot be placed outside a battle.
  const Ref<ShootMediator> battle = ShootMediator::current();
  if (!battle) throw ScriptError("no battle runs");
  Place("creatures/gas_cloud", GroundPoint(arguments, 0))
      ->GetComponent<N2Controller>()
      ->InitData(battle->baseView->targetMgr, kGasRadius, kPoisonItem, battle->CurPlayer->curRound);
}

void HitLimb(const Arguments& arguments) {
  const auto zombie = Require(arguments.Text(0))->GetComponent<ZombieBeAttackContrl>();
  // The limb is looked up by its own name and not beneath the zombie, so with several zombies
  // about the name must be exact enough to pick the right one's limb.
  const Ref<SceneObject> limb = Require(arguments.Text(1));
  const Ref<ColliderInfo> part = limb->GetComponent<ColliderInfo>();
  if (!zombie || !part) throw ScriptError("that is no zombie's limb");
  zombie->SetAttackCount(part->mCollider, limb->GetComponent<Collider>());
}

bool Shields(const TargetObject& target) {
  return target.follower && (target.follower->state == FollowState::OcclusionBullet_near ||
                             target.follower->state == FollowState::OcclusionBullet_far);
}

// Counts the landing spots that hold a bird, in the whole tree of the target's shape; a target
// without a shape has none.
int PerchedBirds(const TargetObject& target) {
  if (!target.m_objShape) return 0;
  const auto holdsOne = [](const Ref<LandingSpot>& spot) { return spot->IsLandBird(); };
  return static_cast<int>(
      std::ranges::count_if(target.m_objShape->ComponentsInChildren<LandingSpot>(), holdsOne));
}

Json CreatureState() {
  const Ref<ShootMediator> battle = ShootMediator::current();
  // Outside a battle there are no counts at all, rather than counts of zero.
  if (!battle || !battle->baseView->targetMgr) return {};
  int alert = 0, fleeing = 0, charging = 0, following = 0, shielding = 0, perched = 0;
  for (const Ref<TargetObject>& target : battle->baseView->targetMgr->GetAllTargets()) {
    // Dead targets are left out, so each count covers the living alone.
    if (target->IsDead) continue;
    // The first three counts are for animals with this controller; the last three take in every
    // living target. Alertness is read apart from behaviour, so one animal can count as both alert
    // and fleeing, while fleeing and charging exclude each other.
    if (const auto animal = target->aniPlayer.As<NormalAnimatorController>()) {
      alert += animal->aniState() == NormalAnimatorController::AniState::Alert;
      fleeing += animal->behaviorType() == BehaviorType::Escape;
      charging += animal->behaviorType() == BehaviorType::Attack;
    }
    following += target->follower && target->follower->state == FollowState::Follow;
    shielding += Shields(*target);
    perched += PerchedBirds(*target);
  }
  Json state = Json::Object();
  state.Set("alert", alert);
  state.Set("fleeing", fleeing);
  state.Set("charging", charging);
  state.Set("following", following);
  state.Set("shielding", shielding);
  state.Set("perched", perched);
  return state;
}

}  // namespace

REGISTER_COMMAND("await-at", AwaitAt);
REGISTER_COMMAND("await-clip", AwaitClip);
REGISTER_COMMAND("miss", Miss);
REGISTER_COMMAND("crows", Crows);
REGISTER_COMMAND("lead-crows", LeadCrows);
REGISTER_COMMAND("gas", Gas);
REGISTER_COMMAND("hit-limb", HitLimb);
// Scripts read the counts by dotted key: `expect creatures.fleeing >=2` passes once two or more
// animals are escaping.
REGISTER_STATE("creatures", CreatureState);

}  // namespace driver
