/*
 * Lets a developer spawn crow flocks or a steering agent with buttons and send them to the point
 * clicked in the scene. The button handlers keep the newest leader and agent in the controller;
 * when the pointer is released, testCrowCtrl casts a ray from the camera and passes the point it
 * hits to both. The agent then sets its own velocity in each update, as a pull towards the target
 * plus a push off the nearest capsule ahead.
 */
#include "game/devtools/crow_tests.h"

#include "engine/core/instantiate.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace devtools {

REGISTER_COMPONENT(testCrowCtrl);
REGISTER_COMPONENT(testTurnCtrl);
REGISTER_COMPONENT(testCrowCollisionCtrl);

Ref<CrowLeader> SpawnFlock(const Ref<SceneObject>& boss, const Ref<SceneObject>& child,
                           int number) {
  if (!boss || !child) return nullptr;
  const Ref<CrowLeader> leader = Instantiate(boss)->GetComponent<CrowLeader>();
  if (!leader) return nullptr;
  std::vector<Ref<CrowFollower>> followers;
  // indexID runs from 1 to number; a number of zero or less gives a leader with an empty list.
  for (int index = 1; index <= number; ++index) {
    const Ref<CrowFollower> follower = Instantiate(child)->GetComponent<CrowFollower>();
    if (!follower) continue;
    follower->leader = leader;
    follower->indexID = index;
    followers.push_back(follower);
    follower->object()->SetPosition(leader->GetRandomFollowPos());
  }
  // The finished list is handed over before InitNeighbourList, so that call finds the whole flock
  // in childList. The moved-from vector must not be read after this.
  leader->childList = std::move(followers);
  leader->InitNeighbourList();
  return leader;
}

void testCrowCtrl::Describe(Type<testCrowCtrl>& type) {
  type.Field("btn", &testCrowCtrl::btn)
      .Field("collistionBtn", &testCrowCtrl::collistionBtn)
      .Field("boss", &testCrowCtrl::boss)
      .Field("child", &testCrowCtrl::child)
      .Field("childCollision", &testCrowCtrl::childCollision)
      .Field("number", &testCrowCtrl::number)
      .Method("AddBoss", &testCrowCtrl::AddBoss)
      .Method("AddCollision", &testCrowCtrl::AddCollision);
}

void testCrowCtrl::Start() {
  mainCamera = Camera::main();
  if (btn) btn->onClick.Add(Bind(&testCrowCtrl::AddBoss));
  if (collistionBtn) collistionBtn->onClick.Add(Bind(&testCrowCtrl::AddCollision));
}

// A new flock replaces the stored leader only: nothing here destroys the older flock, it just gets
// no more clicks. When the spawn fails, leader becomes null and SendTo skips it.
void testCrowCtrl::AddBoss() { leader = SpawnFlock(boss, child, number); }

void testCrowCtrl::AddCollision() {
  if (!childCollision) return;
  colman = Instantiate(childCollision)->GetComponent<testCrowCollisionCtrl>();
}

void testCrowCtrl::Update() {
  if (!Input::pointerReleased() || !mainCamera) return;
  const auto hit = Physics::Raycast(mainCamera->ScreenRay(Input::pointerPosition()));
  // A click that hits nothing leaves both on their former targets.
  if (hit) SendTo(hit->point);
}

void testCrowCtrl::SendTo(Vec3 point) {
  if (leader) leader->MoveTo(point);
  if (colman) colman->MoveTo(point);
}

void testTurnCtrl::Describe(Type<testTurnCtrl>& type) {
  type.Field("addBtn", &testTurnCtrl::addBtn)
      .Field("findPathBtn", &testTurnCtrl::findPathBtn)
      .Field("boss", &testTurnCtrl::boss)
      .Field("child", &testTurnCtrl::child)
      .Field("childCollision", &testTurnCtrl::childCollision)
      .Field("number", &testTurnCtrl::number)
      .Method("AddPrefab", &testTurnCtrl::AddPrefab)
      .Method("FindPath", &testTurnCtrl::FindPath);
}

void testTurnCtrl::Start() {
  mainCamera = Camera::main();
  if (addBtn) addBtn->onClick.Add(Bind(&testTurnCtrl::AddPrefab));
  if (findPathBtn) findPathBtn->onClick.Add(Bind(&testTurnCtrl::FindPath));
}

void testTurnCtrl::AddPrefab() { leader = SpawnFlock(boss, child, number); }

void testCrowCollisionCtrl::Describe(Type<testCrowCollisionCtrl>& type) {
  type.Field("speed", &testCrowCollisionCtrl::speed);
}

void testCrowCollisionCtrl::MoveTo(Vec3 point) {
  targetPos = point;
  if (agent) agent->autoBraking = false;
  isIdle = false;
}

void testCrowCollisionCtrl::Update() {
  if (isIdle || !agent) return;
  const Vec3 velocity = GetDestVelocity() + Collision();
  Log::Info("Collision v={0} agent.velocity={1}", velocity, agent->velocity());
  agent->SetVelocity(velocity);
}

Vec3 testCrowCollisionCtrl::GetDestVelocity() const {
  // The length is speed whatever the distance, so a target 10 units away and one 1 unit away pull
  // equally hard.
  return (targetPos - object()->position()).normalized() * speed;
}

// Distance is taken between object positions, not surfaces. A capsule 2 units straight ahead has a
// squared length of 4, so the push is 2 / 4 = 0.5 backwards; at 0.25 units it is 4, more than the
// default speed of 3. With no capsule ahead the push is zero.
Vec3 testCrowCollisionCtrl::Collision() const {
  const Vec3 position = object()->position();
  const std::vector<Ref<Collider>> near = Physics::OverlapSphere(position, kLookRadius);
  if (near.empty()) Log::Info("Collision no collider");
  // Ahead is judged by how the agent really moves, not by where its target lies.
  const Vec3 heading = GetRealVelocity().normalized();
  std::optional<Vec3> nearest;
  for (const Ref<Collider>& collider : near) {
    // Its own body's colliders are not in its way.
    if (!collider.As<CapsuleCollider>() || collider->object()->IsUnder(object())) continue;
    const Vec3 toward = collider->object()->position() - position;
    // Zero or less means the body is level with the agent or behind it.
    if (Dot(toward.normalized(), heading) <= 0) continue;
    if (nearest && toward.sqrLength() >= nearest->sqrLength()) continue;
    nearest = toward;
    Log::Info("Collision near name={0} magnitude={1} nearColDir={2}", collider->object()->name(),
              toward.length(), toward);
  }
  // Away from the body, by one over its distance.
  const Vec3 force = nearest ? -*nearest / nearest->sqrLength() : Vec3();
  Log::Info("Collision rejectForce={0}", force);
  return force;
}

}  // namespace devtools
