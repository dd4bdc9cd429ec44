/*
 * Create makes a card from its prefab, fills it through InitData and hands it back hidden, for the
 * caller to show when its turn comes. The reward is kept in Data, which later decides whether the
 * card has progress to move.
 */
#include "game/rewards/box/reward_box_item.h"

#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/results/widgets/card_item.h"

REGISTER_COMPONENT(RewardBoxItem);

void RewardBoxItem::Describe(Type<RewardBoxItem>& type) {
  type.Field("mCardItem", &RewardBoxItem::mCardItem);
}

Ref<RewardBoxItem> RewardBoxItem::Create(const RewardItemData& reward,
                                         const Ref<SceneObject>& container) {
  const auto card = CreateObject<RewardBoxItem>("UnPack/RewardBoxItem", container);
  card->InitData(reward.Count, reward.Id, reward.Type);
  card->object()->SetActive(false);
  return card;
}

void RewardBoxItem::InitData(int count, int id, RewardItemType type) {
  Data.Init(type, count, id);
  switch (type) {
    case RewardItemType::Dollars:
      mCardItem->InitByGold(count);
      break;
    case RewardItemType::WeaponFagments:
      // The held count is read here, at the moment of filling, and is not read again when the
      // reward is paid.
      mCardItem->InitByWeaponFragment(id, Profile().GetFragmentCounts(id), count);
      break;
    case RewardItemType::MateFragments:
      mCardItem->InitByEquipmentFragment(id, Profile().GetEquipmentFragments(id), count);
      break;
    case RewardItemType::LevelItem:
      mCardItem->InitByLevelItem(id, Profile().GetLevelItemCountByID(id), count);
      break;
    case RewardItemType::None:
      break;
  }
  // Must follow the filling above, which sets the counts that the progress runs between.
  if (Data.IsFragments()) mCardItem->PlayAddAnimation({});
}

void RewardBoxItem::UpdateWeaponData(int count) {
  if (!Data.IsFragments()) return;
  Data.Count = count;
  mCardItem->OnAddCount(count);
}
