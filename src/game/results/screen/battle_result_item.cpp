/*
 * Drives a reward marker that has one object per kind of reward. Init shows the object for its
 * kind and hides the others, and SetDone and Play then act on the kind that Init stored, so Init
 * has to come first.
 */
#include "game/results/screen/battle_result_item.h"

#include "game/app/app.h"

REGISTER_COMPONENT(BattleResultItem);

void BattleResultItem::Describe(Type<BattleResultItem>& type) {
  type.Field("Box", &BattleResultItem::Box)
      .Field("Key", &BattleResultItem::Key)
      .Field("Coin", &BattleResultItem::Coin)
      .Field("weapon", &BattleResultItem::weapon)
      .Field("Anim", &BattleResultItem::Anim);
}

Ref<SceneObject> BattleResultItem::LookOf(SettleRewardType kind) const {
  // The array follows the order of SettleRewardType, so Key, with value 1, picks the second entry.
  // A new kind needs its entry at the same place.
  return std::array{Box, Key, Coin, weapon}[static_cast<size_t>(kind)];
}

void BattleResultItem::Init(int dot, SettleRewardType kind) {
  Index = dot;
  ItemType = kind;
  for (const Ref<SceneObject>& look : {Box, Key, Coin, weapon})
    look->SetActive(look == LookOf(kind));
}

void BattleResultItem::SetDone(bool done) {
  if (ItemType == SettleRewardType::Weapon) return;
  LookOf(ItemType)->Child(0)->SetActive(!done);
  LookOf(ItemType)->Child(1)->SetActive(done);
}

// A weapon has no animation here, and only the box adds a sound.
void BattleResultItem::Play() {
  if (ItemType == SettleRewardType::Box) {
    PlaySound("SE_OPEN_BOX");
    Anim->Play("BoxItemAni");
  }
  if (ItemType == SettleRewardType::Coin) Anim->Play("CoinItemAin");
  if (ItemType == SettleRewardType::Key) Anim->Play("KeyItemAni");
}
