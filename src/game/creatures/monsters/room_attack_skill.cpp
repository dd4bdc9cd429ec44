#include "game/creatures/monsters/room_attack_skill.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/battle/port/referee.h"
#include "game/creatures/monsters/enemy_controller.h"
#include "game/creatures/monsters/monster_anim_controller.h"
#include "game/shooting/player_info.h"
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
      .Field("thrown", &Self::thrown)
      .Field("flightSeconds", &Self::flightSeconds)
      .Field("arcHeight", &Self::arcHeight)
      .Field("attackState", &Self::attackState)
      .Field("attackSound", &Self::attackSound)
      .Field("isZombie", &Self::isZombie);
}

void RoomAttackSkill::OnCreate() {
  SkillController::OnCreate();
  if (!thrown.empty()) TakeRock();
}

void RoomAttackSkill::OnDestroy() {
  for (const Ref<SceneObject>& rock : mRocks) {
    if (rock) Destroy(rock);
  }
}

Ref<SceneObject> RoomAttackSkill::TakeRock() {
  for (const Ref<SceneObject>& rock : mRocks) {
    if (rock && !rock->activeSelf()) return rock;
  }
  const Ref<SceneObject> rock = CreateObject(thrown);
  if (!rock) return nullptr;
  rock->SetActive(false);
  return mRocks.emplace_back(rock);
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
  if (mMonster->EnemyCtrl) co_await mMonster->EnemyCtrl->FaceToPlayer();
  if (mMonster->AnimCtrl) mMonster->AnimCtrl->PlayAttack(attackState);
  if (!attackSound.empty()) PlaySound(attackSound);
  co_await Seconds(windUp);
  if (!Alive()) co_return;
  if (thrown.empty()) {
    Hit();
  } else {
    StartTask(
        Throw(object()->position() + Vec3(0, kHandHeight, 0), playerPos - Vec3(0, kChestDrop, 0)));
  }
  co_await Seconds(coolDown);
  mAttacking = false;
  if (!Alive()) co_return;
  if (mMonster->AnimCtrl) mMonster->AnimCtrl->PlayIdle();
  if (mMonster->EnemyCtrl) mMonster->EnemyCtrl->ResumePathfinding(true);
}

// The rock is not a target: it cannot be shot down, only waited for.
Task RoomAttackSkill::Throw(Vec3 from, Vec3 to) {
  const Ref<SceneObject> rock = TakeRock();
  if (!rock) co_return;
  rock->SetPosition(from);
  rock->SetActive(true);
  const Vec3 top = (from + to) * 0.5f + Vec3(0, arcHeight, 0);
  co_await Tween::MoveAlong(rock, {from, top, top, to}, flightSeconds);
  if (rock) rock->SetActive(false);
  // A rock from a monster that has died meanwhile still lands.
  Hit();
}
