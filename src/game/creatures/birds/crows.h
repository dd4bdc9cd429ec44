#pragma once

#include "engine/nav/nav_agent.h"
#include "engine/prelude.h"
#include "engine/render/renderer.h"

class CrowFollower;

// The crow that a flock follows on foot.
class CrowLeader : public Component {
 public:
  static void Describe(Type<CrowLeader>& type);

  Vec3 GetRandomFollowPos() const;
  // Call it once `childList` is filled.
  void InitNeighbourList();
  void MoveTo(Vec3 pos);
  // Called every frame, it lets one follower after another take a rest.
  void CheckRandomIdle();
  void KickOff();
  Vec3 GetRealVelocity() const { return agent->velocity(); }

  std::vector<Ref<CrowFollower>> childList;
  // The leader and all its followers.
  std::vector<Ref<SceneObject>> neighbourList;
  bool isIdle = true;

 private:
  void OnCreate() override { agent = GetComponent<NavAgent>(); }

  Ref<NavAgent> agent;
  Ref<SceneObject> followCenter;
  Ref<SceneObject> AttackTarget;
  float kickForce = 100;
  float maxCheckIdleTime = 2;
  float lastCheckIdleTime = 0;
};

// A crow that is drawn to its leader and to the middle of the flock, and keeps clear of the others.
class CrowFollower : public Component {
 public:
  enum class FollowState1 { Follow, Idle, SlowDown, CatchUp, Escape };

  static void Describe(Type<CrowFollower>& type);

  void BeginFollow();
  void BeginIdle();
  Vec3 GetRealVelocity() const { return agent->velocity(); }

  Vec3 Flocking() const;
  Vec3 Separation() const;
  Vec3 LeaderDir() const;
  Vec3 Cohesin() const;
  Vec3 Alignment() const;
  // A push round the nearest capsule that it is walking away from.
  Vec3 Collision() const;

  Ref<CrowLeader> leader;
  // The first follower writes its steering to the log.
  int indexID = 0;
  FollowState1 state = FollowState1::Idle;

 private:
  void OnCreate() override;
  void Update() override;

  void Enter(FollowState1 next);
  void Wear(const Asset<Material>& material);
  template <class... Args>
  void DebugLog(std::string_view text, const Args&... args) const;

  Ref<NavAgent> agent;
  Ref<Renderer> mr;
  Asset<Material> originMat;
  Asset<Material> idleMat;
  float slowSpeed = 10;
  float lastIdleTime = 0;
  float slowVelocityTime = 0;
  Vec3 curVelocity;
};
