#pragma once

#include "game/creatures/buffs/buff_manager.h"

// One timed effect on a target, with its sound and its look. The base lasts for `during`.
class BaseBuff : public Object {
 public:
  BaseBuff(int serial, BuffManager::BuffData data, Ref<TargetObject> monster);

  virtual bool IsAlive() const;
  virtual bool AllowMove() const { return true; }
  virtual bool Invincible() const { return false; }
  virtual void OnStart();
  virtual void OnUpdate() {}
  // The effect runs out by itself.
  virtual void OnStop();
  // Ends the sound and the effect at once.
  void OnDestroy();

  const int BuffSrl;
  const BuffManager::BuffData mBuffData;

 protected:
  Ref<TargetObject> mMonster;

 private:
  float mTimeStart;
  std::string mSound;
  Ref<SceneObject> mEffect;
};

// Raises one of the target's attributes, and takes the same amount back at its end.
class AttributeBuff : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;

  void OnStart() override;
  void OnStop() override;

 private:
  virtual float Current() const = 0;
  virtual void Add(float amount) = 0;
  virtual void Reduce(float amount) = 0;

  float added = 0;
};

class MoveSpeedBuff : public AttributeBuff {
  using AttributeBuff::AttributeBuff;
  float Current() const override;
  void Add(float amount) override;
  void Reduce(float amount) override;
};

class AttackBuff : public AttributeBuff {
  using AttributeBuff::AttributeBuff;
  float Current() const override;
  void Add(float amount) override;
  void Reduce(float amount) override;
};

class DodgeBuff : public AttributeBuff {
  using AttributeBuff::AttributeBuff;
  float Current() const override;
  void Add(float amount) override;
  void Reduce(float amount) override;
};

// Acts `damageCount` times, at most once a frame, and ends when its target dies.
class TickingBuff : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;

  bool IsAlive() const override;
  void OnStart() override;
  void OnUpdate() override;

 protected:
  // `damagePercent` of a value, rounded up.
  int PercentOf(int value) const;

 private:
  virtual int TickAmount() const = 0;
  virtual void Apply(int amount) = 0;

  int mCurDamageCount = 0;
  float mLastBuffTime = 0;
};

class CureBuff : public TickingBuff {
  using TickingBuff::TickingBuff;
  int TickAmount() const override;
  void Apply(int amount) override;
};

// Poison, fire or ice. Its ticks grow with the hit that carried it.
class DotBuff : public TickingBuff {
 public:
  DotBuff(int serial, BuffManager::BuffData data, Ref<TargetObject> monster, int playerAttack)
      : TickingBuff(serial, std::move(data), std::move(monster)), mPlayerAttack(playerAttack) {}

 private:
  int TickAmount() const override;
  void Apply(int amount) override;

  int mPlayerAttack;
};

class IceBuff : public DotBuff {
  using DotBuff::DotBuff;
};
