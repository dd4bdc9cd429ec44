#pragma once

#include "game/battle/overhead/floating_items.h"

class TargetObject;

// A heart or a coin with a number, which floats up from where it was gained.
class ItemTips : public FloatingItem {
 public:
  enum class TipsType { Heart, Gold };

  static void Describe(Type<ItemTips>& type);
  static void ShowItemTips(TipsType kind, int addVal, const Ref<TargetObject>& target,
                           const Ref<Canvas>& c);
  static void ShowItemTipsInUI(TipsType kind, int addVal, Vec3 localPos, const Ref<Canvas>& c);

 private:
  static Ref<ItemTips> Create(TipsType kind, int addVal, const Ref<Canvas>& c);
  void SetItemInfo(TipsType kind, int val);
  void Remove() { Destroy(object()); }

  Ref<Image> currencyImg;
  Ref<Text> currencyVaule;
  Asset<Sprite> heart;
  Asset<Sprite> gold;
};
