#pragma once

#include "game/creatures/monsters/skill_controller.h"

// How a room-battle monster hurts the player from its attack points: it lunges at the player, or
// throws a rock that takes a moment to arrive. Each hit sends "HIT_PLAYER" with its damage.
class RoomAttackSkill : public SkillController {
 public:
  static constexpr char kHitPlayerEvent[] = "HIT_PLAYER";

  static void Describe(Type<RoomAttackSkill>& type);

  bool UseAttackSkill(Vec3 playerPos) override;
  bool IsLaunchSkill() const override { return mAttacking; }

 private:
  void OnCreate() override;

  Task Attack(Vec3 playerPos);
  // The rock is a target of the round, which the player can shoot down on its way.
  Task Throw(Vec3 from, Vec3 to);
  bool Alive() const;
  void Hit() const;

  int damage = 10;
  // Seconds from the start of the blow to the hit, and from one attack to the next.
  float windUp = 0.5f;
  float coolDown = 2.5f;
  // 0 for a blow; else the TargetData row of what is thrown, and its flight time.
  int thrownTarget = 0;
  float flightSeconds = 1.2f;
  float arcHeight = 8;
  std::string attackState = "Attack";
  std::string attackSound;
  bool isZombie = false;
  bool mAttacking = false;
};
