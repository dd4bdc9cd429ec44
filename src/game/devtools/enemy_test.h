#pragma once

#include <array>

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/prelude.h"
#include "game/targets/animation_player.h"

namespace devtools {

// Walks an enemy model round a lap of four waypoints of the navigation test field, jumping at the
// start of each lap. Over links it carries the model itself, along `curve`, instead of leaving the
// crossing to the agent. The animator hears of it all through "StateIndex".
class EnemyTest : public AnimationPlayer {
 public:
  static void Describe(Type<EnemyTest>& type);

  static constexpr Vec3 groundPos{130, -5, -60};
  static constexpr Vec3 boxPos1{134.5f, 3.2f, -92};
  static constexpr Vec3 otherBoxPos{108, 3.2f, -92};
  static constexpr Vec3 brithPos{95, 0, -75};
  // On a box, but never on the lap.
  static constexpr Vec3 boxPos2{103, 3.2f, -92};
  static constexpr Vec3 playerPos{115, -3, -27};
  // Seconds of a link's crossing, and of the turn towards the player.
  static constexpr float duration = 0.8f;
  static constexpr int maxStepIndex = 4;
  static constexpr float kSpeed = 5;

  float hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) override;
  float death(const ShootResultPtr& sr, const ShootDataPtr& data) override;

  Task jump();
  Task changeWalk();
  Task changeAtatck();
  Task FaceToPlayer();

  // Start the two sequences that nothing in the lap starts.
  void StartAttack() { StartTask(changeAtatck()); }
  void StartFacing() { StartTask(FaceToPlayer()); }

  Ref<Animator> mAnimator;
  // A height: of seconds in a jump, of the share of the way over a link.
  Curve curve;

  Ref<NavAgent> navAgent;
  std::array<Vec3, maxStepIndex> pathArray{};
  int stepIndex = -1;
  bool canJump = false;
  float jumpDetla = 0;
  float offlinkDetla = 0;
  bool init1 = true;
  bool init3 = true;
  Vec3 startPos;
  Vec3 endPos;

 private:
  void Start() override;
  void Update() override;
  void Arrive();
  void CrossLink();
  void SetState(int value);
};

}  // namespace devtools
