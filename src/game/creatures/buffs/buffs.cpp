/*
 * Implements the buffs that BuffManager starts, updates and stops. Attribute buffs change the
 * target once and undo it in OnStop, while ticking buffs count down in OnUpdate and act through
 * TickAmount and Apply. Overrides of OnStart and OnStop call the base version first, which handles
 * the sound and the effect.
 */
#include "game/creatures/buffs/buffs.h"

#include "game/app/app.h"
#include "game/app/sound/sound_controller.h"
#include "game/battle/port/referee.h"
#include "game/battle/state/player_info.h"
#include "game/creatures/scenery/timed_effect.h"
#include "game/targets/object/target_object.h"

BaseBuff::BaseBuff(int serial, BuffManager::BuffData data, Ref<TargetObject> monster)
    : BuffSrl(serial),
      mBuffData(std::move(data)),
      mMonster(std::move(monster)),
      mTimeStart(Time::now()) {}

bool BaseBuff::IsAlive() const { return Time::now() - mTimeStart < mBuffData.during; }

void BaseBuff::OnStart() {
  if (!mBuffData.soundName.empty() && SoundController::IsSoundOn()) {
    mSound = mBuffData.soundName;
    PlaySound(mSound);
  }
  // A ticking buff shows its effect for all its ticks: 5 at 0.5 seconds give 2.5, and `during` is
  // ignored.
  const float seconds = mBuffData.damageCount > 0
                            ? mBuffData.damageInterval * static_cast<float>(mBuffData.damageCount)
                            : mBuffData.during;
  mEffect = TimedEffect::Show(
      mBuffData.effectName, mMonster->m_objShape->FindDescendant(mBuffData.effectAttach), seconds);
}

void BaseBuff::OnStop() {
  // mSound is set only when the sound was started, so a buff begun with sound off stops nothing.
  if (!mSound.empty()) StopSound(mSound);
}

void BaseBuff::OnDestroy() {
  // The qualified call bypasses AttributeBuff::OnStop, so the target keeps what was added.
  BaseBuff::OnStop();
  Destroy(mEffect);
}

void AttributeBuff::OnStart() {
  BaseBuff::OnStart();
  // A flat value wins over a percentage. The percentage is of the attribute at the start: 20
  // percent of 50 adds 10, and 10 is taken back even if the attribute has changed since.
  if (mBuffData.damageValue >= 1) {
    added = static_cast<float>(mBuffData.damageValue);
  } else if (mBuffData.damagePercent >= 1) {
    added = Current() * static_cast<float>(mBuffData.damagePercent) / 100;
  }
  Add(added);
}

void AttributeBuff::OnStop() {
  BaseBuff::OnStop();
  // Zeroes the amount, so a second stop takes back nothing.
  Reduce(std::exchange(added, 0));
}

float MoveSpeedBuff::Current() const { return mMonster->monster.MoveSpeed(); }
void MoveSpeedBuff::Add(float amount) { mMonster->AddMoveSpeed(amount); }
void MoveSpeedBuff::Reduce(float amount) { mMonster->ReduceMoveSpeed(amount); }

float AttackBuff::Current() const { return mMonster->monster.BaseDamage(); }
void AttackBuff::Add(float amount) { mMonster->AddBaseDamage(amount); }
void AttackBuff::Reduce(float amount) { mMonster->ReduceBaseDamage(amount); }

float DodgeBuff::Current() const { return mMonster->monster.CurDodge(); }
void DodgeBuff::Add(float amount) { mMonster->AddDodge(amount); }
void DodgeBuff::Reduce(float amount) { mMonster->ReduceDodge(amount); }

bool TickingBuff::IsAlive() const { return mCurDamageCount > 0 && !mMonster->IsDead; }

void TickingBuff::OnStart() {
  BaseBuff::OnStart();
  if (mBuffData.firstDamage > 0) Apply(math::CeilToInt(mBuffData.firstDamage));
  // The first tick comes a full interval after the start.
  mLastBuffTime = Time::now();
  mCurDamageCount = mBuffData.damageCount;
}

void TickingBuff::OnUpdate() {
  if (!IsAlive() || Time::now() - mLastBuffTime < mBuffData.damageInterval) return;
  // Counts from now and not from when the tick was due, so a late frame delays the later ticks
  // instead of bunching them.
  mLastBuffTime = Time::now();
  --mCurDamageCount;
  Apply(TickAmount());
}

int TickingBuff::PercentOf(int value) const {
  // A negative percentage counts as 0; 15 percent of 30 is 4.5 and gives 5.
  return math::CeilToInt(static_cast<double>(value) * math::Max(mBuffData.damagePercent, 0) / 100);
}

int CureBuff::TickAmount() const {
  return mBuffData.damageValue >= 1 ? mBuffData.damageValue : PercentOf(mMonster->MaxLife);
}

void CureBuff::Apply(int amount) { mMonster->AddLife(amount); }

int DotBuff::TickAmount() const {
  // Deals at least 1: no value and 10 percent of a hit of 25 give 1 + 3 = 4.
  return math::Max(mBuffData.damageValue, 1) + PercentOf(mPlayerAttack);
}

void DotBuff::Apply(int amount) {
  const Ref<Referee> mediator = mMonster->mediator();
  mMonster->BuffKilled(0, mediator ? mediator->player()->curRound : 0, amount);
}
