/*
 * Copies the figures set on the model into the target's monster traits, then links the target with
 * whichever of the animation, skill and enemy controllers sit on the same object. All of it
 * happens in one call, when the target is bound.
 */
#include "game/creatures/monsters/monster_behavior.h"

#include "game/battle/port/referee.h"
#include "game/battle/state/player_info.h"
#include "game/creatures/monsters/enemy_controller.h"
#include "game/creatures/monsters/monster_anim_controller.h"
#include "game/creatures/monsters/skill_controller.h"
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

// The target must not be null. The figures go in before the controllers are initialised, so an
// Init that reads the traits finds them filled.
void MonsterBehavior::BindingTargetObject(const Ref<TargetObject>& target) {
  MaBehavior::BindingTargetObject(target);
  MonsterTraits& monster = target->monster;
  monster.SetMonsterType(monsterType);
  monster.SetMonsterPathType(pathType);
  monster.SetPassDoorTime(passDoorTime);
  monster.SetMoveSpeed(moveSpeed);
  monster.SetShowSound(showSound);
  monster.SetMoveSound(moveSound);
  monster.SetMoveEffect(moveEffect);
  monster.SetMoveEffectAttach(moveEffectAttach);

  // A model may lack some of these controllers, hence the test before each is used.
  monster.SetAnimCtrl(GetComponent<MonsterAnimController>());
  monster.SetSkillCtrl(GetComponent<SkillController>());
  monster.SetEnemyCtrl(GetComponent<EnemyController>());
  if (monster.AnimCtrl()) monster.AnimCtrl()->Monster = target;
  if (monster.SkillCtrl()) monster.SkillCtrl()->Init(target);
  // A target without a referee starts its enemy controller with round 0.
  const Ref<Referee> mediator = target->mediator();
  if (monster.EnemyCtrl())
    monster.EnemyCtrl()->Init(target, mediator ? mediator->player()->curRound : 0);
}
