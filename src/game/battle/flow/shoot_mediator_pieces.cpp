/*
 * Passes the requests of targets and creatures on to shared services: overhead bars and texts, the
 * target flash switch, the coin tip and task progress. It keeps no state, so the callers need to
 * know only the referee. Hits and kills go through Report, where one event may advance several
 * conditions.
 */
#include "game/app/global.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/overhead/float_damage_text.h"
#include "game/battle/overhead/hp_manager.h"
#include "game/battle/overhead/lifebar_manager.h"
#include "game/lobby/purchase_tip.h"
#include "game/lobby/ui_manager.h"
#include "game/modes/tasks/task_manager.h"

// What the battle's targets and creatures ask of it.

namespace {

using TaskCondition = TaskManager::TaskConditionType;

void Report(TaskCondition condition, int value = 0) {
  TaskManager::Instance().UpdateTaskPrograss(condition, value);
}

}  // namespace

Ref<LifeBar> ShootMediator::CreatLifebar(const Ref<TargetObject>& target, Vec3 lookPoint) {
  return LifebarManager::CreatLifebar(target, lookPoint);
}

void ShootMediator::ShowHitScore(const std::string& message, Vec3 pos,
                                 const Ref<SceneObject>& targetTran) {
  FloatDamageText::SetContent(message, pos, targetTran);
}

void ShootMediator::CreatFloatText(const ShootResult& sr, const ShootData& data,
                                   const Ref<TargetObject>& target) {
  // Without a view or its bar manager the text is dropped.
  if (const Ref<LifebarManager> bars = lifeBars()) bars->CreatFloatText(sr, data, target);
}

// One hit serves both the tasks for this particular target and those that accept whichever target.
void ShootMediator::CountHeartHit(int targetId) {
  Report(TaskCondition::HitHeart, targetId);
  Report(TaskCondition::HitAnyoneHeart);
}

// Killing target 12 with one hit reports Kill with 12, KillAnyone with 0 and KillWithBullet with
// 1.
void ShootMediator::CountKill(int targetId, int hitsTaken) {
  Report(TaskCondition::Kill, targetId);
  Report(TaskCondition::KillAnyone);
  Report(TaskCondition::KillWithBullet, hitsTaken);
}

void ShootMediator::CountHoneyHit() { Report(TaskCondition::HitHoney); }

bool ShootMediator::openTargetFlash(int level) const { return UIManager::openTargetFlash(level); }

void ShootMediator::TipsOfDIY(const std::string& text) {
  // There may be no tip to show the text in, and then nothing happens.
  if (const Ref<PurchaseTip> tip = Global::TipOfNoEnoughCoin()) tip->TipsOfDIY(text);
}
