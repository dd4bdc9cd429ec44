#pragma once

#include "game/creatures/animals/normal_behavior.h"

// The base of the behaviours that never walk: it takes no route, weights or speed.
class StillBehavior : public NormalBehavior {
 public:
  void SetRoute(int routeID) override {}
  void SetHitWeight(std::vector<NormalAnimatorController::StateData> behaviorArray) override {}
  void SetReturnWeight(int weight) override {}
  void SetMoveMultiplier(float multiplier) override {}

 protected:
  void Start() override {}
};

// Fixed scenery that is built as a target. With an animator driver it can still be alerted.
class TreeBehavior : public StillBehavior {};

// A model that keeps nothing but the link to its target.
class MaBehavior : public StillBehavior {
 public:
  void Alert() override {}

 protected:
  void PauseAction() override {}
  void PlayAction() override {}
};

// A perch, whose birds fly off when a shot alerts it.
class LandingSpotBehavior : public MaBehavior {
 public:
  void Alert() override { ScareAll(); }
};
