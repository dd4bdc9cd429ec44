#pragma once

#include "engine/nav/nav_agent.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/creatures/birds/crows.h"

// Components of the crow test scenes: flocks spawned by a button and sent where the developer
// clicks, and an agent that steers itself round bodies ahead of it.
namespace devtools {

class testCrowCollisionCtrl;

// One leader and `number` followers round it. The newest flock's leader is returned.
Ref<CrowLeader> SpawnFlock(const Ref<SceneObject>& boss, const Ref<SceneObject>& child, int number);

class testCrowCtrl : public Component {
 public:
  static void Describe(Type<testCrowCtrl>& type);

  void AddBoss();
  void AddCollision();
  // Where a click on the ground sends the newest flock and the newest steering agent.
  void SendTo(Vec3 point);

  Ref<Button> btn;
  Ref<Button> collistionBtn;
  Ref<SceneObject> boss;
  Ref<SceneObject> child;
  Ref<SceneObject> childCollision;
  int number = 10;
  Ref<Camera> mainCamera;
  Ref<CrowLeader> leader;
  Ref<testCrowCollisionCtrl> colman;

 private:
  void Start() override;
  void Update() override;
};

// Spawns flocks as testCrowCtrl does, and never sends them anywhere.
class testTurnCtrl : public Component {
 public:
  static void Describe(Type<testTurnCtrl>& type);

  void AddPrefab();
  void FindPath() {}

  Ref<Button> addBtn;
  Ref<Button> findPathBtn;
  Ref<SceneObject> boss;
  Ref<SceneObject> child;
  Ref<SceneObject> childCollision;
  int number = 10;
  Ref<Camera> mainCamera;
  Ref<CrowLeader> leader;
  Ref<testCrowCollisionCtrl> colman;

 private:
  void Start() override;
};

// Steers by velocity towards its target, pushed off the nearest capsule ahead of it within five
// units, by a force that grows as the capsule comes nearer.
class testCrowCollisionCtrl : public Component {
 public:
  static void Describe(Type<testCrowCollisionCtrl>& type);

  static constexpr float kLookRadius = 5;

  void MoveTo(Vec3 point);
  Vec3 GetDestVelocity() const;
  Vec3 Collision() const;
  Vec3 GetRealVelocity() const { return agent ? agent->velocity() : Vec3(); }

  Ref<NavAgent> agent;
  bool isIdle = true;
  Vec3 targetPos;
  float speed = 3;

 private:
  void OnCreate() override { agent = object()->GetComponent<NavAgent>(); }
  void Update() override;
};

}  // namespace devtools
