#pragma once

#include "engine/prelude.h"
#include "game/rewards/reward_item_data.h"

class CardItem;

// "UnPack/RewardBoxItem": the card of one reward. Fill it before the reward is paid, since its
// progress starts from what the profile holds.
class RewardBoxItem : public Component {
 public:
  static void Describe(Type<RewardBoxItem>& type);
  // A hidden card under `container`.
  static Ref<RewardBoxItem> Create(const RewardItemData& reward, const Ref<SceneObject>& container);

  void InitData(int count, int id, RewardItemType type);
  // Moves a fragment card on to a larger total.
  void UpdateWeaponData(int count);

  RewardItemData Data;

 private:
  Ref<CardItem> mCardItem;
};
