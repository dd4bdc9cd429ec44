/*
 * Shows a heart or gold gain as a short-lived floating label. Both entry points build it through
 * Create, which fills it in before returning it, then differ in the motion: one passes the
 * target's world position to the inherited Float, the other tweens in local space. Both hand over
 * Remove as the completion callback, which destroys the label.
 */
#include "game/battle/items/item_tips.h"

#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/targets/object/target_object.h"

namespace {

constexpr char kClip[] = "FloatTextAni";
constexpr Vec3 kRise{0, 50, 0};

}  // namespace

REGISTER_COMPONENT(ItemTips);

void ItemTips::Describe(Type<ItemTips>& type) {
  type.Extends<FloatingItem>()
      .Field("currencyImg", &ItemTips::currencyImg)
      .Field("currencyVaule", &ItemTips::currencyVaule)
      .Field("heart", &ItemTips::heart)
      .Field("gold", &ItemTips::gold);
}

Ref<ItemTips> ItemTips::Create(TipsType kind, int addVal, const Ref<Canvas>& c) {
  const Ref<ItemTips> tip =
      c ? CreateObject<ItemTips>("Prefabs/Effect/ItemTips", c->object()) : nullptr;
  if (tip) tip->SetItemInfo(kind, addVal);
  return tip;
}

void ItemTips::ShowItemTips(TipsType kind, int addVal, const Ref<TargetObject>& target,
                            const Ref<Canvas>& c) {
  if (const Ref<ItemTips> tip = Create(kind, addVal, c))
    tip->Float(kClip, target->getWorldPos(), tip->Bind(&ItemTips::Remove));
}

void ItemTips::ShowItemTipsInUI(TipsType kind, int addVal, Vec3 localPos, const Ref<Canvas>& c) {
  const Ref<ItemTips> tip = Create(kind, addVal, c);
  if (!tip) return;
  tip->ani->Play(kClip);
  // The move lasts as long as the clip, so the label goes when both are over. It starts 50 units
  // below localPos and ends on it.
  Tween::LocalMove(tip->object(), localPos, tip->ani->Length(kClip))
      .From(localPos - kRise)
      .OnComplete(tip->Bind(&ItemTips::Remove));
}

void ItemTips::SetItemInfo(TipsType kind, int val) {
  currencyImg->SetSprite(kind == TipsType::Heart ? heart : gold);
  currencyVaule->SetNumber(val);
}
