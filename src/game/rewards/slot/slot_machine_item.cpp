/*
 * Draws one prize of the wheel. InitState chooses picture, number and frame from the type and
 * count of the prize; afterwards the wheel only switches the light and the mark of a win. The
 * prize stays in Data, from which the wheel reads back what was won.
 */
#include "game/rewards/slot/slot_machine_item.h"

#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/rewards/pictures.h"

namespace {

constexpr int kGoodDollars = 1000;
constexpr int kBestDollars = 2000;
constexpr int kGoodFragments = 3;
constexpr int kBestFragments = 5;
constexpr Vec3 kBounceScale{1.2f, 1.2f, 1};
constexpr float kBounceSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(SlotMachineItem);

void SlotMachineItem::Describe(Type<SlotMachineItem>& type) {
  type.Field("IconB", &SlotMachineItem::IconB)
      .Field("IconA", &SlotMachineItem::IconA)
      .Field("IconS", &SlotMachineItem::IconS)
      .Field("SelectImg", &SlotMachineItem::SelectImg)
      .Field("CompleteImg", &SlotMachineItem::CompleteImg)
      .Field("CompleteMask", &SlotMachineItem::CompleteMask)
      .Field("Icon", &SlotMachineItem::Icon)
      .Field("IconWeapon", &SlotMachineItem::IconWeapon)
      .Field("IconEquipment", &SlotMachineItem::IconEquipment)
      .Field("itemBg", &SlotMachineItem::itemBg)
      .Field("StateTxt_Txt", &SlotMachineItem::StateTxt_Txt)
      .Field("StateImgTxt", &SlotMachineItem::StateImgTxt)
      .Field("StateImgTxt_Txt", &SlotMachineItem::StateImgTxt_Txt);
}

void SlotMachineItem::InitState(RewardItemData data, int id) {
  using enum RewardItemType;
  // Stored ahead of the check below, so that an empty prize also replaces the old one, although
  // the visuals are left as they are.
  Id = id;
  Data = data;
  if (data.Type == None) return;

  Icon->SetActive(data.Type == Dollars);
  itemBg->SetActive(data.Type == LevelItem);
  if (data.Type == WeaponFagments) FitPicture(IconWeapon, WeaponPicture(data.Id));
  if (data.Type == MateFragments) FitPicture(IconEquipment, MateEquipmentPicture(data.Id));
  // Level items share this image with mate equipment; a prize has one type, so only one of them is
  // ever put there.
  if (data.Type == LevelItem) FitPicture(IconEquipment, LevelItemPicture(data.Id));

  // Just one of the two labels shows: fragments use the one with the image, dollars and level
  // items the plain text.
  StateImgTxt->SetActive(data.IsFragments());
  StateTxt_Txt->object()->SetActive(!data.IsFragments());
  if (data.IsFragments()) {
    StateImgTxt_Txt->SetNumber(data.Count);
    SetWeaponIconBg(data.Count);
  } else {
    StateTxt_Txt->SetNumber(data.Count);
    // Level items are measured by the dollar limits as well, so a handful of them gets the lowest
    // frame.
    SetDollarIconBg(data.Count);
  }
}

void SlotMachineItem::UpdateSelect(bool able) { SelectImg->SetActive(able); }

void SlotMachineItem::UpdateComplete(bool able) {
  CompleteImg->SetActive(able);
  CompleteMask->SetActive(able);
  PlaySound("SE_GETCURRENCY");
  Tween::Scale(object(), kBounceScale, kBounceSeconds).PingPong(1);
}

void SlotMachineItem::SetDollarIconBg(int count) { ShowFrame(count, kGoodDollars, kBestDollars); }

void SlotMachineItem::SetWeaponIconBg(int count) {
  ShowFrame(count, kGoodFragments, kBestFragments);
}

// Both limits belong to the higher frame. Dollars get B at 999, A at 1000 and S at 2000; fragments
// get B at 2, A at 3 and S at 5.
void SlotMachineItem::ShowFrame(int count, int goodFrom, int bestFrom) {
  IconB->SetActive(count < goodFrom);
  IconA->SetActive(count >= goodFrom && count < bestFrom);
  IconS->SetActive(count >= bestFrom);
}
