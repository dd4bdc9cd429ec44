/*
 * Presents a gift and then sends the player on. The opener picks OnGiveCurrency or OnGiveWeapon,
 * which dresses the panel and sets isWeapon, and the button acts on that flag. A purse hides
 * go_panel and hands item, level and the amount to the settle panel. A weapon is owned and
 * equipped on the spot; then either DoJob opens the level's entry or the rating prompt receives
 * item and level.
 */
#include "game/results/settlement/giving_weapons_panel.h"

#include "engine/system/device.h"
#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/dialogs/to_evaluate.h"
#include "game/lobby/map/challenge_item.h"
#include "game/lobby/texts/multiple_languages_info.h"
#include "game/results/settlement/ui_settle.h"

REGISTER_COMPONENT(GivingWeaponsPanel);

namespace {

// Lets the panel go before the entry comes.
constexpr float kEntryDelay = 0.8f;
constexpr int kSecondGiftWeapon = 2;
constexpr int kGiftTextId = 126006;

}  // namespace

void GivingWeaponsPanel::Describe(Type<GivingWeaponsPanel>& type) {
  type.Field("mText", &GivingWeaponsPanel::mText)
      .Field("btn", &GivingWeaponsPanel::btn)
      .Field("ani", &GivingWeaponsPanel::ani)
      .Field("rewardName", &GivingWeaponsPanel::rewardName)
      .Field("currlevel", &GivingWeaponsPanel::currlevel)
      .Field("img_box", &GivingWeaponsPanel::img_box)
      .Field("img_weapon", &GivingWeaponsPanel::img_weapon)
      .Field("go_panel", &GivingWeaponsPanel::go_panel)
      .Field("settle", &GivingWeaponsPanel::settle)
      .Field("gun", &GivingWeaponsPanel::gun)
      .Field("weapon_16", &GivingWeaponsPanel::weapon_16)
      .Field("weapon_2", &GivingWeaponsPanel::weapon_2)
      .Method("OnGiveCurrency", &GivingWeaponsPanel::OnGiveCurrency);
}

void GivingWeaponsPanel::OnCreate() {
  ani->Restart("GiveGiftsPanelAni");
  PlaySound("UI_TURN_OUT");
}

void GivingWeaponsPanel::Start() {
  // isWeapon is looked up at the press, so one listener serves both gifts and the opener may set
  // the kind before or after Start.
  btn->onClick.Add(Bind([this] { isWeapon ? OnClickWeapon() : OnClickGift(); }));
  SetTheLanguage();
}

void GivingWeaponsPanel::SetTheLanguage() {
  const auto& texts = MultipleLanguagesInfo::languageDicNewVersion();
  // Falls back from the device's language to English; with neither in the table, the text stays as
  // it is.
  auto found = texts.find(Device::language());
  if (found == texts.end()) found = texts.find(Language::English);
  if (found != texts.end()) mText->SetText(found->second.giveHints);
}

void GivingWeaponsPanel::OnGiveCurrency() {
  isWeapon = false;
  rewardName->SetText(Global::GetLanguage(kGiftTextId, "GIFT"));
  currlevel->SetActive(false);
  img_weapon->object()->SetActive(false);
  img_box->SetActive(true);
}

void GivingWeaponsPanel::OnGiveWeapon(int id, bool isFree) {
  weaponID = id;
  isWeapon = true;
  isPureFree = isFree;
  // An id missing from the table leaves the name as it was, and UseWeapon later grants nothing for
  // it.
  if (const auto weapon = Tables().GetWeaponByid(id)) rewardName->SetText(weapon->name);
  currlevel->SetActive(true);
  img_box->SetActive(false);
  // Id 2 has a sprite of its own; every other id shows weapon_16.
  gun->SetSprite(id == kSecondGiftWeapon ? weapon_2 : weapon_16);
  img_weapon->object()->SetActive(true);
}

void GivingWeaponsPanel::OnClickGift() {
  // Disabled first, so that a second press cannot start the payment again.
  btn->SetInteractable(false);
  go_panel->SetActive(false);
  settle->object()->SetActive(true);
  // The target and the amount are in place before PalyEnterAni starts the panel.
  settle->item = item;
  settle->level = level;
  settle->OnSettleRewardCurrency(kGiftDollars, 0);
  settle->PalyEnterAni();
}

void GivingWeaponsPanel::OnClickWeapon() {
  btn->SetInteractable(false);
  UseWeapon(weaponID);
  if (isPureFree) {
    DoJob();
  } else {
    const Ref<ToEvaluate> prompt = ToEvaluate::Open();
    prompt->item = item;
    prompt->level = level;
  }
  Destroy(object());
}

void GivingWeaponsPanel::DoJob() {
  // item wins over level when both are set; with neither, nothing opens.
  if (item) return item->OnLevelEnter();
  if (level > 0) OnChoise(level);
}

void GivingWeaponsPanel::OnChoise(int entered) {
  // Detached and given the level by value, because OnClickWeapon destroys this panel right after
  // and the call comes 0.8 seconds later.
  Tween::DelayedCall(kEntryDelay, Detached(
                                      [](auto entered) {
                                        const StageWrapperData record =
                                            LevelEntry::RecordOf(entered);
                                        if (record.challengeData) LevelEntry::OpenPanel(record);
                                      },
                                      entered));
}

void GivingWeaponsPanel::UseWeapon(int id) {
  // Checked first, so that an id without a table row is not written to the profile.
  if (!Tables().GetWeaponByid(id)) return;
  Profile().SetWeaponOwn(id);
  Profile().SetWeaponInUse(id);
}
