/*
 * Answers questions about a shot's records by one shared search, and deals a single hit to a
 * target. The search takes the records in list order, skips those without a target and returns the
 * first that passes the test, or null.
 */
#include "game/shooting/shot/shot_hits.h"

#include "game/data/save/entries.h"
#include "game/targets/object/target_controller.h"
#include "game/targets/object/target_object.h"
#include "game/targets/special/fruit.h"

namespace {

template <class Test>
ShootResultPtr FirstHitOn(const ShootData& shot, Test test) {
  for (const ShootResultPtr& hit : shot.listResults) {
    if (hit->targetObject && test(*hit->targetObject)) return hit;
  }
  return nullptr;
}

}  // namespace

ShootResultPtr GetObstacleHitTarget(const ShootData& shot) {
  return FirstHitOn(shot, [](const TargetObject& target) {
    return target.targetCtrl &&
           target.targetCtrl->TcType == pellam::TargetController::ObstacleType::CSObstacle;
  });
}

ShootResultPtr IsHitEnemy(const ShootData& shot) {
  return FirstHitOn(shot, [](const TargetObject& target) {
    using enum Global::MonsterType;
    const Global::MonsterType type = target.monster.monsterType();
    return type == Zombie || type == ZombieBoss || type == Enemy || type == Boss;
  });
}

// Works the flag out afresh from all the records, so ShotTracer can call it again as the list
// grows.
void anaylise(ShootData& shot) {
  shot.mIsFruitHitted = static_cast<bool>(FirstHitOn(shot, [](const TargetObject& target) {
    return static_cast<bool>(target.aniPlayer.As<ExplodingFruit>());
  }));
}

// With a damage of 10 and a score of 3, the target is dealt 30.
void ApplyHit(TargetObject& target, const ShootDataPtr& shot, const ShootResultPtr& hit,
              int index) {
  target.MultiOnCollider(shot, hit, index,
                         pellam::data::Product(target.GetAttackDamage(shot), hit->hitScore),
                         hit->isWeakSpot() ? HitType::Home : HitType::Normal, false);
}
