/*
 * Runs the arsenal screen: it fills the card's two lists from the weapon table and the player's
 * profile, and carries out the equip, upgrade and goto presses that the card reports. Start builds
 * the lists, connects the card's actions and then opens a list, which sends the first weapon back
 * through ShowWeaponMode to show its model and place the guide hand. A weapon's state is held both
 * in the card's list and in the profile, and SetState keeps the two in step.
 */
#include "game/weapons/weapon_large_data_injection.h"

#include "game/app/app.h"
#include "game/app/kit/alert_tips.h"
#include "game/data/attributes/attribute_data.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/entry/level_entry.h"
#include "game/lobby/hub/ui_book_mark_panel.h"
#include "game/lobby/ui_manager.h"
#include "game/modes/tasks/task_manager.h"
#include "game/rewards/offers/ad_reward_panel.h"
#include "game/services/pyx_ext.h"
#include "game/weapons/weapon_part_show.h"

REGISTER_COMPONENT(WeaponLarge_DataInjection);

using Arsenal = WeaponLarge_DataInjection;
using State = WeaponLarge::WeaponState;
using WeaponData = WeaponLarge::WeaponData;

namespace {

// These positions index kListTypes, toggles and the card's weaponDataArray alike, so all three
// must keep the same order.
constexpr int kRifles = 0;
constexpr int kShotguns = 1;
constexpr std::array kListTypes = {Global::WeaponType::Riflt, Global::WeaponType::Shotgun};
constexpr int kLockedListText = 60004;
constexpr char m_loadWeaponPath[] = "Weapon/WeaponPrefabBackpack";

int HighestLevel() { return Orv::Data::PlayerProxy::instance().maxlevel(); }

// Use this for each change of state; assigning weaponState alone would leave the profile with the
// old value.
void SetState(WeaponData& weapon, State state) {
  weapon.weaponState = state;
  Profile().SetWeaponInfo(weapon.weaponID, static_cast<int>(state));
}

// The weaponState keeps its default here, and BuildLists sets the real one afterwards.
WeaponData CreatWeaponData(const pellam::WeaponDefine& row) {
  WeaponData weapon{.weaponID = row.id,
                    .orderNum = row.orderNum,
                    .name = row.name,
                    .grade = row.grade,
                    .currentCost = row.price,
                    .canLookADGet = UIManager::IsAdRewardWeapon(row.id)};
  for (const int id : row.properties) {
    const auto property = Tables().GetWeaponPropertyByID(id);
    // A property id without a row is skipped, so the attribute list can be shorter than the row's,
    // or empty.
    if (!property) continue;
    const int level = Profile().GetAttributeUpdateInfo(row.id, id);
    const pellam::AttributeInfo info = pellam::Player::GetAttributeInfo(id, level);
    weapon.attributeList.push_back(
        {.attributeID = id,
         .currentLevel = level,
         .maxLevel = info.maxLevel,
         .currentValue = info.value,
         .content = Global::GetLanguage(ParseInt(property->propertyName).value_or(0)),
         .type = info.type});
  }
  return weapon;
}

}  // namespace

void Arsenal::Describe(Type<Arsenal>& type) {
  type.Field("m_weaponLarge", &Arsenal::m_weaponLarge)
      .Field("m_btn_rifle", &Arsenal::m_btn_rifle)
      .Field("m_btn_shotGun", &Arsenal::m_btn_shotGun)
      .Field("m_closeBtn", &Arsenal::m_closeBtn)
      .Field("m_mountRoot", &Arsenal::m_mountRoot)
      .Field("m_goldText", &Arsenal::m_goldText)
      .Field("m_dollatText", &Arsenal::m_dollatText);
}

// Cuts off rather than rounds: 12345 becomes "12.34K" and 1999 becomes "1.99K". The two-digit
// padding turns 1050 into "1.05K" instead of "1.5K". Exactly 1000 is still written in full.
std::string Arsenal::GoldNumShow(int dollars) {
  if (dollars <= 1000) return std::to_string(dollars);
  return Format("{0}.{1:D2}K", dollars / 1000, dollars % 1000 / 10);
}

// The button's first child shows while the list is not selected and its second while it is, so the
// prefab must keep that order.
void Arsenal::ToggleSimulation::SetIsSelect(bool selected) {
  m_isSelect = selected;
  m_button->object()->Child(0)->SetActive(!selected);
  m_button->object()->Child(1)->SetActive(selected);
}

void Arsenal::Start() {
  // Must precede the choice of list below, because an assigned weapon makes BuildLists overwrite
  // initType.
  BuildLists();
  m_weaponLarge->closeRect = m_closeBtn->object();
  // The actions are set before the first OnToggle, which reaches WeaponChangeEvent through
  // FastSwitching and UpdateShow.
  m_weaponLarge->WeaponChangeEvent = BindWeak(&Arsenal::ShowWeaponMode);
  m_weaponLarge->ClickEquipment = BindWeak(&Arsenal::EquipmentGun);
  m_weaponLarge->ClickUpdate = BindWeak(&Arsenal::ClickUpdate);
  m_weaponLarge->ClickGoto = BindWeak(&Arsenal::ClickGoto);
  toggles = {ToggleSimulation{m_btn_rifle}, ToggleSimulation{m_btn_shotGun}};
  m_btn_rifle->onClick.Add(Bind(&Arsenal::OnToggle, kRifles));
  m_btn_shotGun->onClick.Add(Bind(&Arsenal::OnToggle, kShotguns));
  m_closeBtn->onClick.Add(Bind(&Arsenal::GotoLevel));

  if (initType == Global::WeaponType::Shotgun || initType == Global::WeaponType::Machinegun)
    OnToggle(kShotguns);
  // Covers the rifle start as well as a shotgun start that OnToggle refused because the player's
  // level is too low.
  if (!toggles[kShotguns].m_isSelect) OnToggle(kRifles);
  // The requested way of opening holds for the first list only; later switches open at the
  // equipped weapon.
  switchType = SwitchType::Equipment;
  ShowBalances();
  UpdateWeaponCanUnlockState();
}

// Meant to run once per screen, as it adds to the lists without clearing them.
void Arsenal::BuildLists() {
  for (const int list : {kRifles, kShotguns}) {
    const Global::WeaponType kind = kListTypes[list];
    std::vector<WeaponData>& weapons = m_weaponLarge->weaponDataArray[list];
    for (const pellam::WeaponDefine& row : Tables().Weapon) {
      if (row.isCommon != 1 || row.grade < 0 || row.weaponType != static_cast<int>(kind)) continue;
      // Keeps the list sorted by orderNum as it grows. Inserting at the upper bound puts a weapon
      // behind those with an equal number, so ties stay in table order.
      weapons.insert(std::ranges::upper_bound(weapons, row.orderNum, {}, &WeaponData::orderNum),
                     CreatWeaponData(row));
    }
    const int inUse = Profile().GetWeaponInUse(kind);
    for (WeaponData& weapon : weapons) {
      const State unused =
          Profile().IsOwnWeapon(weapon.weaponID) ? State::CanEquipped : State::Unlock;
      Profile().GetWeaponSaveInfo(weapon.weaponID);
      // The weapon in use counts as equipped whatever the ownership check says.
      SetState(weapon, weapon.weaponID == inUse ? State::Equipped : unused);
      if (switchType == SwitchType::Assign && weapon.weaponID == assignWeaponID) initType = kind;
    }
  }
}

// An assigned weapon is returned as soon as it is found. Otherwise the last match wins: with
// weapons 0, 1 and 3 owned, Best opens at 3, the highest in list order. If nothing matches, the
// list opens at 0.
int Arsenal::OpeningIndex(int list) const {
  const std::vector<WeaponData>& weapons = m_weaponLarge->weaponDataArray[list];
  int opening = 0;
  for (int i = 0; i < std::ssize(weapons); ++i) {
    if (switchType == SwitchType::Assign && weapons[i].weaponID == assignWeaponID) return i;
    const bool suits = switchType == SwitchType::Best ? Profile().IsOwnWeapon(weapons[i].weaponID)
                                                      : weapons[i].weaponState == State::Equipped;
    if (suits) opening = i;
  }
  return opening;
}

void Arsenal::OnToggle(int list) {
  if (toggles[list].m_isSelect) return;
  PlaySound("UI_BUTTON");
  // Checked before the toggles change, so a refused press leaves the current list selected and
  // shown.
  if (list == kShotguns && HighestLevel() < ShotgunOpenLevl) {
    return AlertTips::ShowTips(Format(Global::GetLanguage(kLockedListText), ShotgunOpenLevl));
  }
  toggles[kRifles].SetIsSelect(list == kRifles);
  toggles[kShotguns].SetIsSelect(list == kShotguns);
  m_weaponLarge->FastSwitching(list, OpeningIndex(list));
}

void Arsenal::ShowWeaponMode(int weaponID) {
  // On the first call there is no earlier model, and the lookup yields an empty reference. When
  // the same weapon is redrawn, its model is hidden here and shown again below.
  if (const Ref<SceneObject> shown = m_weaponModeDic[m_currentWeaponID]) shown->SetActive(false);
  m_currentWeaponID = weaponID;
  // A reference into the cache, so the instance created below is stored for the next visit. A
  // weapon without a prefab stays empty, and the screen goes on without a model.
  Ref<SceneObject>& model = m_weaponModeDic[weaponID];
  if (!model) {
    const auto stored = Resources::Template(Format("{0}/{1}", m_loadWeaponPath, weaponID));
    if (stored) model = Instantiate(stored, m_mountRoot);
  }
  if (model) {
    model->SetActive(true);
    if (const auto parts = model->GetComponent<WeaponPartShow>()) parts->Show(weaponID);
  }
  GuideMode();
}

// Mind the names: m_goldText shows the dollars, while m_dollatText shows the coins and disappears
// with its parent when there are none.
void Arsenal::ShowBalances() {
  m_goldText->SetText(GoldNumShow(Profile().dollars()));
  m_dollatText->SetNumber(Profile().coins());
  m_dollatText->object()->parent()->SetActive(Profile().coins() > 0);
}

void Arsenal::UpdateWeaponCanUnlockState() {
  for (const int list : {kRifles, kShotguns})
    toggles[list].ShowPoint(Profile().CanUnlocked(kListTypes[list]));
}

void Arsenal::EquipmentGun(int list, int index) {
  PlaySound("SE_CHANGEWEAPON");
  std::vector<WeaponData>& weapons = m_weaponLarge->weaponDataArray[list];
  // The old weapon steps down before the new one is marked, which leaves one equipped weapon in
  // this list. The other list is not touched.
  for (WeaponData& weapon : weapons) {
    if (weapon.weaponState == State::Equipped) SetState(weapon, State::CanEquipped);
  }
  Profile().SetWeaponInUse(weapons.at(index).weaponID);
  SetState(weapons.at(index), State::Equipped);
  m_weaponLarge->UpdateShow();
}

void Arsenal::UnlockGun(int list, int index) {
  SetState(m_weaponLarge->weaponDataArray[list].at(index), State::CanEquipped);
  EquipmentGun(list, index);
  UpdateWeaponCanUnlockState();
}

void Arsenal::ClickUpdate(int list, int index) {
  const WeaponData& weapon = m_weaponLarge->weaponDataArray[list].at(index);
  // The button stays for as long as the last upgrade's animation runs.
  if (weapon.isStrengthenOver()) return;
  PlaySound("UI_TIMERACE_ENTRYFEE");
  if (Profile().dollars() >= weapon.currentCost) {
    // The money goes first because UpdateAttributeEvent redraws the balance and the price colour
    // from what is left. A balance equal to the cost is enough.
    Profile().ChangeDollars(-weapon.currentCost, "UpdateAttributeEvent");
    UpdateAttributeEvent(list, index);
  } else if (Profile().GetAdDayCount() >= 1) {
    // The day's count drops only once the reward is granted, and before the upgrade, which picks
    // the button's icon from it. The list and index are captured by value, so the upgrade goes to
    // the weapon that was pressed.
    m_weaponLarge->OpenAD(Bind([this, list, index] {
      Profile().ReduceAdDayCount();
      UpdateAttributeEvent(list, index);
    }));
  } else {
    // With neither the money nor an ad left, the press closes the arsenal and opens the level
    // panel.
    GotoLevel();
  }
}

// One payment raises each unfinished attribute by one level: 2 of 5 and 5 of 5 become 3 of 5 and 5
// of 5. Each new level goes to the card's list and the profile, and its value to
// WeaponAttributeData.
void Arsenal::UpdateAttributeEvent(int list, int index) {
  WeaponData& weapon = m_weaponLarge->weaponDataArray[list].at(index);
  for (WeaponData::Attribute& attribute : weapon.attributeList) {
    if (attribute.isStrengthenOver()) continue;
    const int level = ++attribute.currentLevel;
    attribute.currentValue = pellam::Player::GetAttributeInfo(attribute.attributeID, level).value;
    Profile().SetWeaponInfo(weapon.weaponID, attribute.attributeID, level);
    pellam::WeaponAttributeData::instance().SetWeaponAttributeValue(weapon.weaponID, attribute.type,
                                                                    attribute.currentValue);
    pellam::PyxExt::OnWeaponPowerup(weapon.weaponID, level + 1);
    TaskManager::Instance().UpdateTaskPrograss(TaskManager::TaskConditionType::WeaponLevelUp,
                                               weapon.weaponID);
    // Reached only by an attribute raised just now, so the award comes on the step that completes
    // it. The property row exists, because CreatWeaponData left out ids without one.
    if (attribute.isStrengthenOver())
      Award(Tables().GetWeaponPropertyByID(attribute.attributeID)->AwardWeaponID);
  }
  m_weaponLarge->DelayUpdateShow(m_mountRoot);
  // The full redraw waits for the bar, so the price and the ad icon are brought up to date here at
  // once.
  m_weaponLarge->UpdateInsufficientGold();
  ShowBalances();
  GuideMode();
}

void Arsenal::Award(int weaponID) {
  // Ids below 1 mean that the attribute has no weapon to give.
  if (weaponID < 1) return;
  Profile().SetWeaponOwn(weaponID);
  for (std::vector<WeaponData>& weapons : m_weaponLarge->weaponDataArray) {
    for (WeaponData& weapon : weapons) {
      // Only a locked entry changes; without this test, a weapon in use would lose its equipped
      // state.
      if (weapon.weaponID == weaponID && weapon.weaponState == State::Unlock)
        SetState(weapon, State::CanEquipped);
    }
  }
}

// The best owned weapon of the shown list, if it comes after the one in use.
std::optional<int> Arsenal::HasCanEquip() const {
  const std::vector<WeaponData>& weapons = m_weaponLarge->shownList();
  // Walks back from the end and stops at the equipped weapon. For equipped, owned, locked, owned
  // it returns 3; an owned weapon in front of the equipped one is not suggested. An empty list
  // skips the loop.
  for (int i = std::ssize(weapons) - 1; i >= 0 && weapons[i].weaponState != State::Equipped; --i) {
    if (weapons[i].weaponState == State::CanEquipped) return i;
  }
  return std::nullopt;
}

// Equipping a better weapon takes precedence over upgrading. With the target at 3 and weapon 1
// shown, the hand points to the right arrow; once 3 is shown, it moves to the equip button. The
// upgrade button is suggested only for an equipped weapon whose price the player can pay in
// dollars.
void Arsenal::GuideMode() {
  using enum WeaponLarge::GuideType;
  const WeaponData& shown = m_weaponLarge->CurrentData();
  if (const std::optional<int> target = HasCanEquip()) {
    const int index = m_weaponLarge->shownIndex();
    m_weaponLarge->OpenGuide(*target == index  ? EquipButton
                             : *target < index ? LeftArrow
                                               : RightArrow);
  } else if (m_weaponLarge->IsCanUpdate() && shown.weaponState == State::Equipped &&
             Profile().dollars() >= shown.currentCost) {
    m_weaponLarge->OpenGuide(UpdateButton);
  } else {
    m_weaponLarge->GuideEnd();
  }
}

void Arsenal::GotoLevel() {
  Destroy(object());
  // The panel is optional, so the arsenal also closes properly without one.
  if (uIBookMarkPanel) uIBookMarkPanel->OnClickBtnTargetPractice();
  // Opens the level after the highest one reached, so 12 leads to 13, but not beyond MaxLevel.
  LevelEntry::OpenPanelSoon(std::min(HighestLevel() + 1, Global::MaxLevel));
}

// Hands over to the ad reward panel for this weapon. Unlike GotoLevel, it removes the bookmark
// panel along with the arsenal.
void Arsenal::ClickGoto(int weaponID) {
  UIManager::CancelCurrCoroutine();
  UIManager::HandleTempCurrency();
  CreateObject<AdRewardPanel>("UnPack/AdRewardPanel")->OnShow(weaponID);
  Global::SetCurrLevel(0);
  if (uIBookMarkPanel) Destroy(uIBookMarkPanel->object());
  Destroy(object());
}
