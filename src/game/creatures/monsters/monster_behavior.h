#pragma once

#include "game/app/global.h"
#include "game/creatures/animals/still_behaviors.h"

// The behaviour of a room-battle monster's model. It hands the template's figures to the target,
// and joins the model's controllers to it.
class MonsterBehavior : public MaBehavior {
 public:
  static void Describe(Type<MonsterBehavior>& type);

  void BindingTargetObject(const Ref<TargetObject>& target) override;

 private:
  Global::MonsterType monsterType = Global::MonsterType::Enemy;
  int pathType = 0;
  float passDoorTime = 0;
  float moveSpeed = 0;
  std::string showSound;
  std::string moveSound;
  std::string moveEffect;
  std::string moveEffectAttach;
};
