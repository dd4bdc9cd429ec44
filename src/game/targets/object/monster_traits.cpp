/*
 * Applies the dodge and speed buffs, and passes speed and start on to the mover if there is one.
 */
#include "game/targets/object/monster_traits.h"

namespace {
constexpr float kRaisedDodge = 40;
constexpr float kMaxDodge = 70;
}  // namespace

void MonsterTraits::IncreaseDodge() { mCurDodge = kRaisedDodge; }

// The upper bound matters for a negative val: 65 reduced by -10 gives 70.
void MonsterTraits::ReduceDodge(float val) {
  mCurDodge = math::Clamp(mCurDodge - val, 0, kMaxDodge);
}

void MonsterTraits::AddMoveSpeed(float val) {
  mMoveSpeed += val;
  if (mMover) mMover->ResetMoveSpeed(mMoveSpeed);
}

void MonsterTraits::Start() {
  if (!mMover) return;
  if (mMonsterType == Global::MonsterType::Box || mMonsterType == Global::MonsterType::Blast) {
    mMover->BoxActive();
  } else {
    mMover->MonsterActive();
  }
}
