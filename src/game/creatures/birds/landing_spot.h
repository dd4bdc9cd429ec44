#pragma once

#include "engine/prelude.h"

class BirdAnimatorController;
class LandingSpot;
class LevelFlockController;
class NormalAnimatorController;

// The places on an animal's back or on a perch where the flock's birds may land.
class LandingSpotController : public Component {
 public:
  static void Describe(Type<LandingSpotController>& type);

  void OnGetLevelFlock(Ref<LevelFlockController> flock);
  void LandAll();
  void ScareAll();

  bool IsLandMax() const;
  // Of the animal that carries the spots.
  bool IsMove() const;
  bool IsDead() const;
  Ref<BirdAnimatorController> GetNearestBird(Vec3 pos) const;
  Ref<BirdAnimatorController> GetBirdByID() const;

  // Inside these a bird begins its approach, is drawn in by the spot, and stands.
  float bigLandDistance = 5;
  float middleLandDistance = 0.8f;
  float smallLandDistance = 0.3f;
  // A standing bird keeps its own heading.
  bool randomRotate = false;
  float landedRotateSpeed = 0.01f;

 private:
  void OnCreate() override;

  std::vector<Ref<LandingSpot>> spotList;
  int landMaxCount = 3;
  // The TargetData id of the birds that may land; 0 for any.
  int birdID = 0;
  bool landOnStart = false;
  bool ScareAndDelayLand = false;
  Vec2 autoCatchDelay{10, 20};
  Vec2 checkBirdDistance{5, 2000};
  bool onlyBirdsAbove = true;
  bool takeClosest = false;
  Ref<LevelFlockController> levelFlock;
  Ref<NormalAnimatorController> normalAnimCtrl;
};

// One such place. It calls a bird down, guides it in, and holds it.
class LandingSpot : public Component {
 public:
  static void Describe(Type<LandingSpot>& type);

  // Catches a flying bird, now or after a random delay.
  void GetFlockChild(float minDelay, float maxDelay);
  void GetFlockChild();
  // Places one of the birds that start perched.
  void InstantLand();
  void ReleaseFlockChild();
  bool IsLandBird() const { return landing && bird; }

  Ref<BirdAnimatorController> bird;

 private:
  void LateUpdate() override;
  void OnDisable() override { ReleaseFlockChild(); }

  bool HasRoom() const;
  void Approach(Vec3 target);
  void DrawIn(Vec3 target, float distance);
  void RotateBird();

  Ref<LandingSpotController> spotCtrl;
  bool landing = false;
  bool _idle = false;
  bool _gotcha = false;
  int lerpCounter = 0;
  TaskHandle cor;
};
