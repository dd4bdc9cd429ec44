#pragma once

#include "engine/prelude.h"

class BaseBuff;
class TargetObject;

// The timed effects on one target. In play that is the poison of a level item.
class BuffManager : public Component {
 public:
  enum class BuffType { MoveSpeed, BaseAttack, Dodge, Cure, Poison, Fire, Ice };

  struct BuffData {
    int buffID = 0;
    BuffType buffType = BuffType::MoveSpeed;
    // Dealt or healed at the start.
    float firstDamage = 0;
    // Seconds, for the kinds that do not tick.
    float during = 0;
    int damageCount = 0;
    float damageInterval = 0;
    int damageValue = 0;
    int damagePercent = 0;
    std::string effectName;
    std::string effectAttach;
    std::string soundName;
    // Whether it may stack with a buff of its own type.
    bool isOverlay = false;
  };

  BuffManager();
  ~BuffManager() override;

  // An unknown item is logged.
  static std::optional<BuffData> ParseToBuffData(int levelItemID);

  void Init(const Ref<TargetObject>& target) { mMonster = target; }
  // `playerAttack` is the damage of the hit that carried the item. Both answer whether it was
  // added.
  bool AddBuff(int buffID, int playerAttack);
  bool AddBuff(const BuffData& data, int playerAttack);
  void RemoveBuff(const Ref<BaseBuff>& buff);
  // Clears sounds and effects at once, and takes nothing back from the target.
  void DestroyAll();

  bool HasBuffByType(BuffType type) const;
  bool IsAllowMove() const;
  bool IsInvincible() const;

 private:
  void Update() override;

  Owned<BaseBuff> CreateBuff(const BuffData& data, int playerAttack);

  Ref<TargetObject> mMonster;
  std::vector<Owned<BaseBuff>> mBuffList;
  int mBuffSrl = 0;
};
