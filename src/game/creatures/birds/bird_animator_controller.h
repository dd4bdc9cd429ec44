#pragma once

#include "engine/anim/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/creatures/animals/still_behaviors.h"
#include "game/targets/animation_player.h"

class LandingSpot;
class LevelFlockController;

// One bird of a level's flock: it flies, glides and dives between waypoints, perches, and falls.
class BirdAnimatorController : public AnimationPlayer {
 public:
  // A standing bird waits, hidden, for a landing spot to place it.
  enum class BirdInitState { Fly, Stand };

  static void Describe(Type<BirdAnimatorController>& type);

  // Set `levelFlock` first.
  void InitBird(int birdState, const pellam::BirdInfoDefine& birdData);
  float death(const ShootResultPtr& sr, const ShootDataPtr& data) override;

  // Picks a new pace now, and a new mode and waypoint after `delay`.
  void Wander(float delay);
  void SetTrigger(std::string_view animName);
  void PauseBirdAnimation();
  void RecoverBirdAnimation();

  int GetBirdID() const;
  bool IsDead() const { return dead; }
  bool IsMove() const { return birdMove && !landing; }
  bool IsNotDivedFly() const { return !landing && !dived; }
  bool IsStandHiddenBird() const;
  bool IsStandBirdNoSpot() const;

  // For landing spots.
  void ReliveToFly();
  void InitialStand(Vec3 pos);
  void BeginLanding(const Ref<LandingSpot>& landingSpot);
  void SetWayPoint(Vec3 pos) { wayPoint = pos; }
  void CaculateTargetLandSpeed_min() { targetSpeed = landSpeedDownRate * minSpeed; }
  void CaculateTargetLandSpeed_max() { targetSpeed = landSpeedDownRate * maxSpeed; }
  void CaculateLandDamping() { damping = landDamping; }
  void StopMoveAndTryLand() { birdMove = false; }
  void StandAtSpot();
  void ReleaseSpotBird();

  Ref<LevelFlockController> levelFlock;
  Vec3 landingPosOffset;
  int groupIndex = 0;
  // How sharply it turns.
  float damping = 0;
  float speed = 0;
  bool pause = false;
  std::string flyInSkySound;

 private:
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

  void TakeSettings(const pellam::BirdInfoDefine& birdData);
  void LoadEffectAndSound();
  void RandomFlyOrGlide();
  void SetRandomMode();
  void Fly();
  void Glide();
  void Dive();
  void ModifyAnimationSpeed();

  void LimitGlide(float delta);
  void CheckWayPoint(float delta);
  void Steer(float delta);
  void LevelModel(float delta);

  void InitialRotate();
  void QuGan();
  void Drop(Vec3 velocity);
  void FallInWater(CollisionFunctionScript::OnRegion colType);
  void Vanish();

  Ref<Animator> animator;
  // The visible model, which is kept level while the bird climbs. The animator's object if not set.
  Ref<SceneObject> modelTran;
  // The first one is thrown at death.
  std::vector<Ref<RigidBody>> rbArray;
  bool flatFly = true;
  bool flatSoar = true;
  // How long it stays on a spot that it has flown to.
  float maxTingLiuTime = 1;

  float minAnimationSpeed = 0.8f;
  float maxAnimationSpeed = 1;
  float minSpeed = 12;
  float maxSpeed = 16;
  float minDamping = 1;
  float maxDamping = 2;
  float diveValue = 7;
  float diveFrequency = 0.2f;
  float glideMaxTime = 2;
  float glideFrequency = 0.5f;
  float landSpeedDownRate = 0.5f;
  float landDamping = 5;
  float deadPower = 0;
  float deadUp = 0;
  std::string featherEffect;
  std::string deadSound;

  bool inited = false;
  bool birdMove = true;
  bool landing = false;
  bool dived = true;
  bool glide = false;
  bool dead = false;
  Vec3 wayPoint;
  Vec3 s_offset;
  float targetSpeed = 0;
  float glideTimer = 0;
  // Widens the arrival distance, so that a bird cannot circle its waypoint for ever.
  float stuckCounter = 0;
  float beforePauseAnimSpeed = 0;
  Ref<LandingSpot> s_landingSpot1;
  TaskHandle cor;
  TaskHandle s_deltaCoro;
};

// A bird's behaviour, which only passes the pause on.
class BirdNormalBehavior : public MaBehavior {
 protected:
  void PauseAction() override;
  void PlayAction() override;
};
