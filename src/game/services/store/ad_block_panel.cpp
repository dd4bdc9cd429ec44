/*
 * Runs the gift-pack screen. Each AdblockCtrl fills its cells with the weapons of the pack named
 * by rewardID, switches between its two views and hides itself if the pack is already received.
 * AdBlockPanel holds what the packs share: the coin balance, the way back to the map and the
 * granting of weapons. The two meet in a saved preference for each pack, which SetWeaponState
 * writes and GetIt reads.
 */
#include "game/services/store/ad_block_panel.h"

#include <array>

#include "engine/anim/animation.h"
#include "engine/system/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"
#include "game/services/store/restore_panel.h"

namespace {

constexpr const char* kSuccessClip = "PurchaseSuccessAni";
// The index is the weapon's grade, from 0 for "C" to 5 for "SSS", and the letters are also the
// last part of the picture's path.
constexpr std::array kGradeLetters = {"C", "B", "A", "S", "SS", "SSS"};
constexpr int kCompletePack = 3;

// Pack 3 gives "REWARD_GIFT3". Saved data depends on this text, so changing it would make received
// packs show up again.
std::string ReceivedKey(int packId) { return Format("REWARD_GIFT{0}", packId); }

std::vector<int> WeaponsOfPack(int packId) { return AdBlockPanel::giftPackWeapons(packId); }

// The template only lends its sprite and is not put on screen. Without a template the target keeps
// its present picture.
void ShowPicture(const Ref<Image>& target, const std::string& path) {
  const Ref<SceneObject> picture = Resources::Template(path);
  if (!picture) return;
  target->SetSprite(picture->GetComponent<Image>()->sprite());
  target->SetNativeSize();
}

}  // namespace

REGISTER_COMPONENT(AdBlockItem);
REGISTER_COMPONENT(AdBlockPanel);
REGISTER_COMPONENT(AdblockCtrl);

void AdBlockItem::Describe(Type<AdBlockItem>& type) {
  type.Field("level", &AdBlockItem::level)
      .Field("weaponIcon", &AdBlockItem::weaponIcon)
      .Field("weaponName", &AdBlockItem::weaponName);
}

void AdBlockItem::FillCells(const Ref<SceneObject>& block, int packId) {
  const std::vector<int> weaponList = WeaponsOfPack(packId);
  if (weaponList.empty()) return;
  // A block with a short and a full view has a row of cells in each.
  for (const Ref<AdBlockItem>& cell : block->ComponentsInChildren<AdBlockItem>(Search::All)) {
    // The position among siblings picks the weapon, not the loop's count, so both rows start again
    // at the first weapon. With three weapons, the cell at index 1 of either row shows the second
    // one, and a cell at index 3 is left as it is.
    const size_t index = cell->object()->siblingIndex();
    if (index < weaponList.size()) cell->SetItemInfo(weaponList[index]);
  }
}

void AdBlockItem::SetItemInfo(int weaponId) {
  const auto weapon = Tables().GetWeaponByid(weaponId);
  if (!weapon) return;
  SetWeaponLevel(weapon->grade);
  SetWeaponIcon(weaponId);
  weaponName->SetText(weapon->name);
}

void AdBlockItem::SetWeaponLevel(int grade) {
  // std::ssize is signed, so the comparison with an int stays correct. Grade 4 loads
  // "Weapon/WeaponLevel/SS"; grade 6 is logged and the old picture stays.
  if (grade < 0 || grade >= std::ssize(kGradeLetters)) {
    Log::Error(">>>>>>>>没有这个等级枪");
    return;
  }
  ShowPicture(level, Format("{0}/{1}", "Weapon/WeaponLevel", kGradeLetters[grade]));
}

void AdBlockItem::SetWeaponIcon(int weaponId) {
  ShowPicture(weaponIcon, "Weapon/WeaponDiagram/" + ToString(weaponId));
}

void AdBlockPanel::Describe(Type<AdBlockPanel>& type) {
  type.Field("btn_Back", &AdBlockPanel::btn_Back)
      .Field("coinText", &AdBlockPanel::coinText)
      .Field("restorePanel", &AdBlockPanel::restorePanel)
      .Field("nonOpenAni", &AdBlockPanel::nonOpenAni);
}

void AdBlockPanel::Start() {
  btn_Back->onClick.Add(Bind(&AdBlockPanel::OnClickBack));
  // A change of zero shows the balance without altering it.
  SetCoinText(0);
}

void AdBlockPanel::SetCoinText(int coins) {
  Profile().ChangeDollars(coins, "ad block");
  coinText->SetText(Global::CurrencyScaleConversion(Profile().dollars()));
}

void AdBlockPanel::OnClickBack() {
  returnToMap();
  Destroy(object());
}

void AdBlockPanel::ReloadMap() {
  replayMap();
  Notify("ready");
}

void AdBlockPanel::SetWeaponState(int packId) {
  const std::vector<int> weapons = WeaponsOfPack(packId);
  // An unknown pack returns here, before it could be marked as received.
  if (weapons.empty()) return;
  for (const int weaponId : weapons) {
    const auto weapon = Tables().GetWeaponByid(weaponId);
    // Weapons that are unknown, already owned or have isCommon at 0 or below are passed over, yet
    // the pack is still marked below.
    if (weapon && weapon->isCommon > 0 && !Profile().IsWeaponOwn(weaponId))
      Profile().SetWeaponOwn(weaponId);
  }
  Prefs::SetInt(ReceivedKey(packId), 1);
}

void AdBlockPanel::OnInChinese() {
  // A repeated call lets the running clip finish instead of starting it again.
  if (!nonOpenAni->IsPlaying(kSuccessClip)) nonOpenAni->Play(kSuccessClip);
}

void AdblockCtrl::Describe(Type<AdblockCtrl>& type) {
  type.Field("btn_Open", &AdblockCtrl::btn_Open)
      .Field("btn_Close", &AdblockCtrl::btn_Close)
      .Field("go_Part", &AdblockCtrl::go_Part)
      .Field("go_All", &AdblockCtrl::go_All)
      .Field("adBlockPanel", &AdblockCtrl::adBlockPanel)
      .Field("tipAni", &AdblockCtrl::tipAni)
      .Field("rewardCoins", &AdblockCtrl::rewardCoins)
      .Field("rewardID", &AdblockCtrl::rewardID);
}

// The presence of the key counts, not its value.
bool AdblockCtrl::GetIt() const { return Prefs::Has(ReceivedKey(rewardID)); }

void AdblockCtrl::Start() {
  AdBlockItem::FillCells(object(), rewardID);
  // The buttons are optional, so a pack without two views can leave them unset.
  if (btn_Open) btn_Open->onClick.Add(Bind(&AdblockCtrl::OnOpen));
  if (btn_Close) btn_Close->onClick.Add(Bind(&AdblockCtrl::OnClose));
  if (GetIt()) object()->SetActive(false);
}

void AdblockCtrl::OnOpen() { ShowAll(true); }

void AdblockCtrl::OnClose() { ShowAll(false); }

void AdblockCtrl::ShowAll(bool all) {
  // Both views must be set, since switching with only one could leave the pack with nothing to
  // show.
  if (!go_Part || !go_All) return;
  go_All->SetActive(all);
  go_Part->SetActive(!all);
}

void AdblockCtrl::OnIOSClickPurchase(const std::string& sku) {
  adBlockPanel->restorePanel->ShowCurGiftBag(sku);
}

void AdblockCtrl::OnPurchaseSuccess() {
  tipAni->Play(kSuccessClip);
  // The coins are credited at once; only the closing waits for the clip to end. Pack 3 then closes
  // the whole screen, while any other pack just hides itself.
  adBlockPanel->SetCoinText(rewardCoins);
  Tween::DelayedCall(object(), tipAni->Length(kSuccessClip), Bind([this] {
                       if (rewardID == kCompletePack) {
                         adBlockPanel->OnClickBack();
                       } else {
                         object()->SetActive(false);
                       }
                     }));
}
