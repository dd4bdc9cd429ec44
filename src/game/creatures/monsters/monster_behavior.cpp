#include "game/creatures/monsters/monster_behavior.h"

#include "game/battle/port/referee.h"
#include "game/creatures/monsters/enemy_controller.h"
#include "game/creatures/monsters/monster_anim_controller.h"
#include "game/creatures/monsters/skill_controller.h"
#include "game/shooting/player_info.h"
#include "game/targets/object/target_object.h"

REGISTER_COMPONENT(MonsterBehavior);

void MonsterBehavior::Describe(Type<MonsterBehavior>& type) {
  type.Extends<NormalBehavior>()
      .Field("monsterType", &MonsterBehavior::monsterType)
      .Field("pathType", &MonsterBehavior::pathType)
      .Field("passDoorTime", &MonsterBehavior::passDoorTime)
      .Field("moveSpeed", &MonsterBehavior::moveSpeed)
      .Field("showSound", &MonsterBehavior::showSound)
      .Field("moveSound", &MonsterBehavior::moveSound)
      .Field("moveEffect", &MonsterBehavior::moveEffect)
      .Field("moveEffectAttach", &MonsterBehavior::moveEffectAttach);
}

void MonsterBehavior::BindingTargetObject(const Ref<TargetObject>& target) {
  MaBehavior::BindingTargetObject(target);
  target->monsterType = monsterType;
  target->monsterPathType = pathType;
  target->passDoorTime = passDoorTime;
  target->MoveSpeed = moveSpeed;
  target->ShowSound = showSound;
  target->MoveSound = moveSound;
  target->MoveEffect = moveEffect;
  target->MoveEffectAttach = moveEffectAttach;

  target->AnimCtrl = GetComponent<MonsterAnimController>();
  target->SkillCtrl = GetComponent<SkillController>();
  target->EnemyCtrl = GetComponent<EnemyController>();
  if (target->AnimCtrl) target->AnimCtrl->Monster = target;
  if (target->SkillCtrl) target->SkillCtrl->Init(target);
  const Ref<Referee> mediator = target->mediator();
  if (target->EnemyCtrl)
    target->EnemyCtrl->Init(target, mediator ? mediator->player()->curRound : 0);
}
