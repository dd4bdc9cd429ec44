#include "game/targets/object/monster_traits.h"

#include "game/creatures/monsters/enemy_controller.h"

namespace {
constexpr float kRaisedDodge = 40;
constexpr float kMaxDodge = 70;
}  // namespace

void MonsterTraits::IncreaseDodge() { mCurDodge = kRaisedDodge; }

void MonsterTraits::ReduceDodge(float val) {
  mCurDodge = math::Clamp(mCurDodge - val, 0, kMaxDodge);
}

void MonsterTraits::AddMoveSpeed(float val) {
  mMoveSpeed += val;
  if (mEnemyCtrl) mEnemyCtrl->ResetMoveSpeed(mMoveSpeed);
}

void MonsterTraits::Start() {
  if (!mEnemyCtrl) return;
  if (mMonsterType == Global::MonsterType::Box || mMonsterType == Global::MonsterType::Blast) {
    mEnemyCtrl->BoxActive();
  } else {
    mEnemyCtrl->MonsterActive();
  }
}
