#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "engine/prelude.h"
#include "game/app/global.h"
#include "game/targets/object/monster_mover.h"

class EnemyController;
class MonsterAnimController;
class SkillController;

// What a room battle's monster carries beyond a plain target: its kind, its way through the rooms,
// its attack and dodge, and the controllers that walk, animate and arm it. Other targets keep the
// defaults, and their links stay empty.
class MonsterTraits {
 public:
  Global::MonsterType monsterType() const { return mMonsterType; }
  void SetMonsterType(Global::MonsterType type) { mMonsterType = type; }
  // Below 1, the monster takes no path.
  int monsterPathType() const { return mPathType; }
  void SetMonsterPathType(int pathType) { mPathType = pathType; }
  float passDoorTime() const { return mPassDoorTime; }
  void SetPassDoorTime(float seconds) { mPassDoorTime = seconds; }
  float MoveSpeed() const { return mMoveSpeed; }
  void SetMoveSpeed(float speed) { mMoveSpeed = speed; }
  const std::string& ShowSound() const { return mShowSound; }
  void SetShowSound(std::string sound) { mShowSound = std::move(sound); }
  float BaseDamage() const { return mBaseDamage; }
  void SetBaseDamage(float damage) { mBaseDamage = damage; }
  float BoomRadius() const { return mBoomRadius; }
  void SetBoomRadius(float radius) { mBoomRadius = radius; }
  int DropTargetID() const { return mDropTargetID; }
  void SetDropTargetID(int id) { mDropTargetID = id; }
  const std::string& DropUnTarget() const { return mDropUnTarget; }
  void SetDropUnTarget(std::string name) { mDropUnTarget = std::move(name); }
  const std::string& MoveEffect() const { return mMoveEffect; }
  void SetMoveEffect(std::string effect) { mMoveEffect = std::move(effect); }
  const std::string& MoveSound() const { return mMoveSound; }
  void SetMoveSound(std::string sound) { mMoveSound = std::move(sound); }
  // The node of the model that the move effect hangs on.
  const std::string& MoveEffectAttach() const { return mMoveEffectAttach; }
  void SetMoveEffectAttach(std::string node) { mMoveEffectAttach = std::move(node); }
  const std::vector<int>& Skills() const { return mSkills; }
  void SetSkills(std::vector<int> skills) { mSkills = std::move(skills); }
  // Dodge chances, in percent.
  float Dodge() const { return mDodge; }
  void SetDodge(float percent) { mDodge = percent; }
  float CurDodge() const { return mCurDodge; }
  void SetCurDodge(float percent) { mCurDodge = percent; }

  const Ref<SkillController>& SkillCtrl() const { return mSkillCtrl; }
  void SetSkillCtrl(Ref<SkillController> ctrl) { mSkillCtrl = std::move(ctrl); }
  const Ref<MonsterAnimController>& AnimCtrl() const { return mAnimCtrl; }
  void SetAnimCtrl(Ref<MonsterAnimController> ctrl) { mAnimCtrl = std::move(ctrl); }
  const Ref<EnemyController>& EnemyCtrl() const { return mEnemyCtrl; }
  // The controller is also the mover that Start and the speed buffs drive.
  template <std::derived_from<MonsterMover> Controller>
  void SetEnemyCtrl(const Ref<Controller>& ctrl) {
    mEnemyCtrl = ctrl;
    mMover = ctrl;
  }

  // Buffs and their ends.
  void IncreaseDodge();
  void ResetDodge() { mCurDodge = mDodge; }
  void AddDodge(float val) { mCurDodge += val; }
  void ReduceDodge(float val);
  void AddBaseDamage(float val) { mBaseDamage += val; }
  void ReduceBaseDamage(float val) { mBaseDamage -= val; }
  // The walk takes up the new speed at once.
  void AddMoveSpeed(float val);
  void ReduceMoveSpeed(float val) { AddMoveSpeed(-val); }

  // Sets the monster off for its round: boxes and blasts as they do, the others on their paths.
  void Start();

 private:
  Global::MonsterType mMonsterType = Global::MonsterType::Enemy;
  int mPathType = 0;
  float mPassDoorTime = 0;
  float mMoveSpeed = 0;
  std::string mShowSound;
  float mBaseDamage = 0;
  float mBoomRadius = 0;
  int mDropTargetID = 0;
  std::string mDropUnTarget;
  std::string mMoveEffect;
  std::string mMoveSound;
  std::string mMoveEffectAttach;
  std::vector<int> mSkills;
  float mDodge = 0;
  float mCurDodge = 0;
  Ref<SkillController> mSkillCtrl;
  Ref<MonsterAnimController> mAnimCtrl;
  Ref<EnemyController> mEnemyCtrl;
  Ref<MonsterMover> mMover;
};
