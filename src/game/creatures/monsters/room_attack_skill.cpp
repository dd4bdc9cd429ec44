#include "game/creatures/monsters/room_attack_skill.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/battle/port/referee.h"
#include "game/battle/state/player_info.h"
#include "game/creatures/monsters/enemy_controller.h"
#include "game/creatures/monsters/monster_anim_controller.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"

namespace {

// The rock leaves from about the height of the thrower's hands.
constexpr float kHandHeight = 5;
// It falls short of the eyes, into the player's chest.
constexpr float kChestDrop = 1.5f;

}  // namespace

REGISTER_COMPONENT(RoomAttackSkill);

void RoomAttackSkill::Describe(Type<RoomAttackSkill>& type) {
  using Self = RoomAttackSkill;
  type.Field("damage", &Self::damage)
      .Field("windUp", &Self::windUp)
      .Field("coolDown", &Self::coolDown)
      .Field("thrownTarget", &Self::thrownTarget)
      .Field("flightSeconds", &Self::flightSeconds)
      .Field("arcHeight", &Self::arcHeight)
      .Field("attackState", &Self::attackState)
      .Field("attackSound", &Self::attackSound)
      .Field("isZombie", &Self::isZombie);
}

// The first rock is made and thrown away with the monster, so that building its model does not
// stall the fight.
void RoomAttackSkill::OnCreate() {
  SkillController::OnCreate();
  const auto row = thrownTarget > 0 ? Tables().GetTargetDataByID(thrownTarget) : nullptr;
  if (!row) return;
  if (const Ref<SceneObject> rock =
          CreateObject(Format(TargetObject::targetPath, row->ResourceName)))
    DestroyNow(rock);
}

bool RoomAttackSkill::Alive() const { return mMonster && !mMonster->IsDead; }

bool RoomAttackSkill::UseAttackSkill(Vec3 playerPos) {
  // Only a room battle's player has a life to lose.
  const Ref<Referee> battle = Alive() ? mMonster->mediator() : nullptr;
  const Ref<PlayerInfo> player = battle ? battle->player() : nullptr;
  if (!player || player->gameType != GameType::ActualCombat) return false;
  if (mAttacking) return true;
  mAttacking = true;
  StartTask(Attack(playerPos));
  return true;
}

void RoomAttackSkill::Hit() const { EventBus::Broadcast(kHitPlayerEvent, damage, isZombie); }

Task RoomAttackSkill::Attack(Vec3 playerPos) {
  if (mMonster->monster.EnemyCtrl()) co_await mMonster->monster.EnemyCtrl()->FaceToPlayer();
  if (mMonster->monster.AnimCtrl()) mMonster->monster.AnimCtrl()->PlayAttack(attackState);
  if (!attackSound.empty()) PlaySound(attackSound);
  co_await Seconds(windUp);
  if (!Alive()) co_return;
  const Vec3 hand = object()->position() + Vec3(0, kHandHeight, 0);
  const Vec3 chest = playerPos - Vec3(0, kChestDrop, 0);
  if (thrownTarget > 0) {
    StartTask(Throw(hand, chest));
  } else {
    Hit();
  }
  co_await Seconds(coolDown);
  mAttacking = false;
  if (!Alive()) co_return;
  if (mMonster->monster.AnimCtrl()) mMonster->monster.AnimCtrl()->PlayIdle();
  if (mMonster->monster.EnemyCtrl()) mMonster->monster.EnemyCtrl()->ResumePathfinding(true);
}

// A rock that is shot down on its way breaks apart and hurts no one; the room is not clear while
// one is in the air.
Task RoomAttackSkill::Throw(Vec3 from, Vec3 to) {
  const Ref<TargetManager> targets = mMonster ? mMonster->GetTargetMgr() : nullptr;
  const auto row = Tables().GetTargetDataByID(thrownTarget);
  if (!targets || !row || !targets->level()) co_return;
  const int round = targets->curRound();
  targets->LoadTargetToRound(row, targets->level()->ID);
  const std::vector<Ref<TargetObject>> inRound = targets->GetRoundTargets(round);
  const Ref<TargetObject> rock = inRound.empty() ? nullptr : inRound.back();
  if (!rock || rock->m_targetData != row || !rock->m_objShape) co_return;
  const Ref<SceneObject> shape = rock->m_objShape;
  shape->SetPosition(from);
  rock->Activate();
  const Vec3 top = (from + to) * 0.5f + Vec3(0, arcHeight, 0);
  co_await Tween::MoveAlong(shape, {from, top, top, to}, flightSeconds);
  if (!rock || rock->IsDead) co_return;
  rock->DestroyTarget(true);
  // A rock from a monster that has died meanwhile still lands.
  Hit();
}
