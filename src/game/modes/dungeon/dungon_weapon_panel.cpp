/*
 * Runs the gun factory's panel, where the player picks one gun from a cell's offer. OnInitData
 * fetches the offer, lays out slots and puts a card on each; a click on a card goes up to
 * OnSelectWeapon, which enlarges it and unlocks btnGet. OnClickGet then passes the cell in the
 * profile and tells the map by events before the panel destroys itself. With an empty offer no
 * cards are made, and the same button passes the cell as a bullet cell.
 */
#include "game/modes/dungeon/dungon_weapon_panel.h"
#include "game/modes/dungeon/dungon_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/global.h"
#include "game/data/profile/player.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/rewards/pictures.h"
#include "game/rewards/widgets/ui_get_tips.h"

REGISTER_COMPONENT(DungonWeaponItem);
REGISTER_COMPONENT(DungonWeaponPanel);

namespace {

constexpr int kFactoryText = 30004;
constexpr int kNothingLeftText = 30008;
constexpr float kWaitingAlpha = 0.6f;

// The CanvasGroup is added on first use, so the button needs none of its own beforehand.
void SetAlpha(const Ref<Button>& button, float alpha) {
  button->object()->GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha);
}

}  // namespace

void DungonWeaponItem::Describe(Type<DungonWeaponItem>& type) {
  using Self = DungonWeaponItem;
  type.Field("normalBg", &Self::normalBg)
      .Field("selectBg", &Self::selectBg)
      .Field("ok", &Self::ok)
      .Field("gunIcon", &Self::gunIcon)
      .Field("gunName", &Self::gunName)
      .Field("bulletCountTxt", &Self::bulletCountTxt)
      .Field("bulletSniper", &Self::bulletSniper)
      .Field("bulletShootgun", &Self::bulletShootgun)
      .Field("btn", &Self::btn)
      .Field("dungonWeaponPanel", &Self::dungonWeaponPanel);
}

void DungonWeaponItem::OnCreate() { btn->onClick.Add(Bind(&DungonWeaponItem::OnClick)); }

void DungonWeaponItem::InitData(const pellam::WeaponDefine& weapon) {
  weaponID = weapon.id;
  gunName->SetText(weapon.name);
  bulletCountTxt->SetText(Format("+{0}", DungonManager::DungonBulletPerGun));
  const bool rifle =
      static_cast<Global::WeaponType>(weapon.weaponType) == Global::WeaponType::Riflt;
  if (bulletSniper) bulletSniper->SetActive(rifle);
  if (bulletShootgun) bulletShootgun->SetActive(!rifle);
  if (const Asset<Sprite> picture = WeaponPicture(weapon.id)) gunIcon->SetSprite(picture);
  // A new card starts unselected, whatever state its template was in.
  SelectWeapon(false);
}

void DungonWeaponItem::SelectWeapon(bool selected) {
  normalBg->SetActive(!selected);
  selectBg->SetActive(selected);
  ok->SetActive(selected);
}

void DungonWeaponItem::OnClick() {
  PlaySound("UI_BUTTON");
  // The panel is looked up among the parents on the first click if the field was left unset, then
  // kept.
  if (!dungonWeaponPanel) dungonWeaponPanel = object()->ComponentInParents<DungonWeaponPanel>();
  if (dungonWeaponPanel) dungonWeaponPanel->OnSelectWeapon(Ref<DungonWeaponItem>(this));
}

void DungonWeaponPanel::Describe(Type<DungonWeaponPanel>& type) {
  using Self = DungonWeaponPanel;
  type.Field("goPos", &Self::goPos)
      .Field("mTransContent", &Self::mTransContent)
      .Field("goItem", &Self::goItem)
      .Field("btnGet", &Self::btnGet)
      .Field("btnClose", &Self::btnClose)
      .Field("textContent", &Self::textContent)
      .Field("goEmpty", &Self::goEmpty)
      .Field("ratio", &Self::ratio)
      .Field("heightY", &Self::heightY)
      .Field("spacingX", &Self::spacingX)
      .Field("itemWidth", &Self::itemWidth)
      .Field("spacingY", &Self::spacingY)
      .Field("columnCount", &Self::columnCount)
      .Method("OnClickGet", &Self::OnClickGet)
      .Method("OnClose", &Self::OnClose);
}

// Meant for one call per panel: it adds click handlers and appends to rewardItems without clearing
// either.
void DungonWeaponPanel::OnInitData(int cellIndex, int rowNum) {
  textContent->SetText(Global::GetLanguage(kFactoryText));
  btnClose->onClick.Add(Bind(&DungonWeaponPanel::OnClose));
  btnGet->onClick.Add(Bind(&DungonWeaponPanel::OnClickGet));
  // Locked until a card is picked, or until PassEmpty finds there is nothing to pick.
  btnGet->SetInteractable(false);
  mCellIndex = cellIndex;
  mCellRowNum = rowNum;
  const auto offer = DungonManager::Instance().GetRewardWeapons(cellIndex);
  // The template is hidden, and each copy is switched on once it is placed and filled.
  goItem->SetActive(false);
  if (offer.empty()) return PassEmpty();

  SetAlpha(btnGet, kWaitingAlpha);
  // The slots must exist before the cards, which take their positions from them by child index.
  // mTransContent therefore has to hold no other children ahead of the slots.
  InitPos(static_cast<int>(offer.size()));
  goItemWidth = goItem->childCount() > 0 ? goItem->Child(0)->size().x : itemWidth;
  // Half of the width a card gains when enlarged, which is what it gains on each side: 200 wide at
  // ratio 1.2 gives 20.
  offsetX = goItemWidth * (ratio - 1) * 0.5f;
  for (size_t i = 0; i < offer.size(); ++i) {
    const auto item = Instantiate(goItem, goItem->parent())->GetComponent<DungonWeaponItem>();
    item->object()->SetAnchoredPosition(
        mTransContent->Child(static_cast<int>(i))->anchoredPosition());
    item->InitData(*offer[i]);
    rewardItems.push_back(item);
    item->object()->SetActive(true);
  }
}

// With no gun left to offer the factory stocks bullets instead, so that it never blocks the way.
void DungonWeaponPanel::PassEmpty() {
  // Makes OnClickGet take the bullet path, which needs no selected card.
  offersNothing = true;
  textContent->SetText(Global::GetLanguage(kNothingLeftText));
  if (goEmpty) goEmpty->SetActive(true);
  btnGet->SetInteractable(true);
}

// Slots count from 1 and fill row by row. With 3 columns, 4 slots and spacingX 100, slot 1 lies in
// row 1 at x -100, slot 3 at 100, and slot 4 starts row 2 at -100 again. Row 1 already sits one
// spacingY below heightY.
Vec2 DungonWeaponPanel::SlotPosition(int i, int n) const {
  // At least one column, as the count is used as a divisor.
  const int columns = std::max(1, columnCount);
  const int row = (i + columns - 1) / columns;
  const int wrapped = i % columns == 0 ? columns : i % columns;
  const int column = row == 1 ? i - 1 : wrapped - 1;
  // Centres on the widest row, so 2 slots in 3 columns stand at -50 and 50, while a shorter last
  // row stays aligned to the left.
  const float x = spacingX * static_cast<float>(column) -
                  spacingX * static_cast<float>(std::min(n, columns) - 1) / 2;
  return {x, heightY - spacingY * static_cast<float>(row)};
}

void DungonWeaponPanel::InitPos(int count) {
  for (int i = 1; i <= count; ++i) {
    const Ref<SceneObject> slot = Instantiate(goPos, mTransContent);
    slot->SetName(std::to_string(i));
    slot->SetAnchoredPosition(SlotPosition(i, count));
  }
}

void DungonWeaponPanel::OnSelectWeapon(const Ref<DungonWeaponItem>& item) {
  const auto chosen = std::ranges::find(rewardItems, item);
  // A card that is not in this panel's list is ignored.
  if (chosen == rewardItems.end()) return;
  if (!curSelectItem) {
    SetAlpha(btnGet, 1);
    btnGet->SetInteractable(true);
  }
  curSelectItem = item;
  const auto picked = chosen - rewardItems.begin();
  for (int i = 0; i < std::ssize(rewardItems); ++i) {
    const Ref<DungonWeaponItem>& each = rewardItems[i];
    // Measured from the slot, not from the card's present place, so repeated picks do not add up
    // their shifts. With an offset of 20, picking the middle of -100, 0 and 100 gives -120, 0 and
    // 120.
    Vec2 at = mTransContent->Child(i)->anchoredPosition();
    if (i > picked) at.x += offsetX;
    if (i < picked) at.x -= offsetX;
    each->object()->SetAnchoredPosition(at);
    each->object()->SetLocalScale(i == picked ? ratio : 1.0f);
    each->SelectWeapon(i == picked);
  }
}

void DungonWeaponPanel::OnClickGet() {
  PlaySound("UI_BUTTON");
  // Read before the cell is finished, because finishing makes it the new stand cell and the map
  // needs the old one too.
  const int previous = Profile().GetDungonStandInfoID();
  // Checked ahead of the selection, which is still empty in this case and would end the click.
  if (offersNothing) {
    DungonManager::FinishBulletCell(mCellIndex);
    EventBus::Broadcast(kRefreshDungonCell, mCellIndex, previous);
    EventBus::Broadcast(kRefreshDungonOwnBullets);
    return Destroy(object());
  }
  if (!curSelectItem) return;
  // Keeps a second click from finishing the cell again.
  btnGet->SetInteractable(false);
  const int weaponID = curSelectItem->weapon();
  DungonManager::FinishGunFactoryCell(weaponID, mCellIndex);
  EventBus::Broadcast(kRefreshDungonCell, mCellIndex, previous);
  if (const auto tips = CreateObject<UIGetTips>("UnPack/UIGetTips")) {
    tips->maxCount = 1;
    tips->InitPos(1);
    // The gun joins the strip only when the tip is done. The id is passed along as a value,
    // because the panel is destroyed before that.
    tips->OnComplete =
        Detached([](int gun) { EventBus::Broadcast(kAddDungonOwnGun, gun); }, weaponID);
    tips->OnInIt({.count = 1, .itemId = weaponID, .type = UIGetTips::Other}, {});
  } else {
    // Without a tip nothing would announce the gun later, so it is announced at once.
    EventBus::Broadcast(kAddDungonOwnGun, weaponID);
  }
  Destroy(object());
}

// Closing neither passes the cell nor takes a gun.
void DungonWeaponPanel::OnClose() {
  PlaySound("UI_BUTTON");
  Destroy(object());
}
