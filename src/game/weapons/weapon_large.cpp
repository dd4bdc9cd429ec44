/*
 * Draws one weapon as a card and passes the player's presses to actions that the owning screen
 * supplies. The pair weaponType and weaponDataIndex is the cursor that CurrentData reads through:
 * FastSwitching moves it, and UpdateShow redraws the card from it. The owner has to fill the lists
 * and set the actions before the first switch, because a redraw ends by calling WeaponChangeEvent.
 * After an upgrade the bar moves first, and the full redraw follows when it arrives.
 */
#include "game/weapons/weapon_large.h"

#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/rewards/pictures.h"
#include "game/services/ads/rewarded_ad_request.h"
#include "game/shooting/effects/delay_disable.h"
#include "game/weapons/property_progress_cell_ctrl.h"

REGISTER_COMPONENT(WeaponLarge);

namespace {

const Vec2 kStepSize(120, 60);
constexpr float kBarSeconds = 0.5f;
constexpr float kBumpSeconds = 0.1f;

// Only the first attribute drives the bar. Level 3 of 10 gives 0.3; without the cast, integer
// division would give 0. A maximum of 0 counts as a full bar, which also avoids dividing by zero.
float ProgressOf(const WeaponLarge::WeaponData& weapon) {
  if (weapon.attributeList.empty()) return 0;
  const auto& first = weapon.attributeList.front();
  return first.maxLevel > 0 ? static_cast<float>(first.currentLevel) / first.maxLevel : 1;
}

}  // namespace

void WeaponLarge::Describe(Type<WeaponLarge>& type) {
  type.Field("m_nameText", &WeaponLarge::m_nameText)
      .Field("m_levelImage", &WeaponLarge::m_levelImage)
      .Field("attributeInfo", &WeaponLarge::attributeInfo)
      .Field("attributeName", &WeaponLarge::attributeName)
      .Field("attributeValue", &WeaponLarge::attributeValue)
      .Field("attributeSlider", &WeaponLarge::attributeSlider)
      .Field("progressCellPrefab", &WeaponLarge::progressCellPrefab)
      .Field("progressList", &WeaponLarge::progressList)
      .Field("m_cost", &WeaponLarge::m_cost)
      .Field("goldIcon", &WeaponLarge::goldIcon)
      .Field("adIcon", &WeaponLarge::adIcon)
      .Field("adLoading", &WeaponLarge::adLoading)
      .Field("m_updateAttribute", &WeaponLarge::m_updateAttribute)
      .Field("m_equipmentButton", &WeaponLarge::m_equipmentButton)
      .Field("equipedObj", &WeaponLarge::equipedObj)
      .Field("lockTips", &WeaponLarge::lockTips)
      .Field("m_leftArrow_Button", &WeaponLarge::m_leftArrow_Button)
      .Field("m_rightArrow_Button", &WeaponLarge::m_rightArrow_Button)
      .Field("m_goto_Button", &WeaponLarge::m_goto_Button)
      .Field("levelUpEffectPrefab", &WeaponLarge::levelUpEffectPrefab)
      .Field("m_guideHand", &WeaponLarge::m_guideHand);
}

void WeaponLarge::OnCreate() {
  // Kept before OnWeaponStateChange first moves the button, since that method needs the original
  // place to put it back.
  m_equipmentButtonLocalPosition = m_equipmentButton->object()->localPosition();
  // The lambda reads the list, the index and the action at the moment of the press, so it follows
  // the cursor and an action assigned after OnCreate.
  m_equipmentButton->onClick.Add(Bind([this] { ClickEquipment(weaponType, weaponDataIndex); }));
  m_updateAttribute->onClick.Add(Bind([this] { ClickUpdate(weaponType, weaponDataIndex); }));
  m_leftArrow_Button->onClick.Add(Bind(&WeaponLarge::Turn, -1));
  m_rightArrow_Button->onClick.Add(Bind(&WeaponLarge::Turn, 1));
  m_goto_Button->onClick.Add(Bind([this] {
    PlaySound("UI_BUTTON");
    ClickGoto(CurrentData().weaponID);
  }));
}

void WeaponLarge::Turn(int step) {
  PlaySound("UI_BUTTON");
  FastSwitching(weaponType, weaponDataIndex + step);
}

void WeaponLarge::FastSwitching(int list, int index) {
  // Turn relies on this check to stop at both ends of a list. An empty list is refused too, as
  // even index 0 is out of range, so the cursor never moves to a weapon that CurrentData could not
  // read.
  if (index < 0 || index >= std::ssize(weaponDataArray.at(list))) return;
  // The last weapon's upgrade must not run on in this one's bar.
  Tween::KillAllOf(attributeSlider->object());
  weaponType = list;
  weaponDataIndex = index;
  UpdateShow();
}

void WeaponLarge::UpdateShow() {
  const WeaponData& weapon = CurrentData();
  m_levelImage->SetSprite(GradePicture(weapon.grade));
  m_nameText->SetText(weapon.name);
  m_cost->SetNumber(weapon.currentCost);
  ShowAttribute(weapon);
  UpdateInsufficientGold();
  OnWeaponStateChange(weapon);
  m_leftArrow_Button->object()->SetActive(weaponDataIndex > 0);
  m_rightArrow_Button->object()->SetActive(weaponDataIndex < std::ssize(shownList()) - 1);
  // Comes last because the arsenal's handler goes on to place the guide hand, which depends on the
  // button states and positions set above.
  WeaponChangeEvent(weapon.weaponID);
}

void WeaponLarge::ShowAttribute(const WeaponData& weapon) {
  attributeInfo->parent()->SetActive(!weapon.attributeList.empty());
  if (weapon.attributeList.empty()) return;
  const WeaponData::Attribute& first = weapon.attributeList.front();
  attributeName->SetText(first.content);
  attributeSlider->SetValue(ProgressOf(weapon));
  ShowSteps(weapon);
  // At the top level there is no next level to compare with, so the value stands alone. Below it,
  // a value of 50 with 56 to follow reads "50 [+6]", the gain in green.
  if (first.isStrengthenOver()) return attributeValue->SetNumber(first.currentValue);
  const int next =
      pellam::Player::GetAttributeInfo(first.attributeID, first.currentLevel + 1).value;
  attributeValue->SetText(
      Format("{0}<color=#00ff00> [+{1}]</color>", first.currentValue, next - first.currentValue));
}

// Gives the bar one cell for each distinct equipLevel among the weapon's parts; if two rows share
// a level, the first in the table counts. Three levels make a bar 360 wide. Cell 0 looks for level
// 1, cell 1 for level 2 and so on, and a cell whose level has no part gets nullopt.
void WeaponLarge::ShowSteps(const WeaponData& weapon) {
  std::map<int, pellam::WeaponPartDefine> parts;
  for (const pellam::WeaponPartDefine& part : Tables().WeaponPart) {
    if (part.weaponID == weapon.weaponID) parts.try_emplace(part.equipLevel, part);
  }
  const int count = static_cast<int>(parts.size());
  const float width = count * kStepSize.x;
  attributeSlider->object()->SetSize({width, kStepSize.y});
  // The cells are rebuilt on each redraw, so the old ones must go first or they would pile up.
  for (const Ref<SceneObject>& cell : progressList->children()) DestroyNow(cell);
  for (int index = 0; index < count; ++index) {
    const auto part = parts.find(index + 1);
    Instantiate(progressCellPrefab, progressList)
        ->GetComponent<propertyProgressCellCtrl>()
        ->InitData(index, weapon.attributeList.front().currentLevel,
                   part == parts.end() ? std::nullopt : std::optional(part->second), count, width);
  }
}

// With 300 dollars and a cost of 500, the ad icon replaces the price while the day's ad count is
// at least 1; otherwise the price shows in red. Arsenal::ClickUpdate tests the same conditions in
// the same order, so the two must change together.
void WeaponLarge::UpdateInsufficientGold() {
  const bool insufficientGold = Profile().dollars() < CurrentData().currentCost;
  const bool byAd = insufficientGold && Profile().GetAdDayCount() >= 1;
  adIcon->SetActive(byAd);
  goldIcon->SetActive(!byAd);
  m_cost->object()->SetActive(!byAd);
  m_cost->SetColor(insufficientGold ? Color(1, 0, 0) : Color::White());
}

void WeaponLarge::OnWeaponStateChange(const WeaponData& weapon) {
  const bool locked = weapon.weaponState == WeaponState::Unlock;
  const bool upgradable = !locked && !weapon.isStrengthenOver();
  attributeInfo->SetActive(!locked);
  m_updateAttribute->object()->SetActive(upgradable);
  equipedObj->SetActive(weapon.weaponState == WeaponState::Equipped);
  m_equipmentButton->object()->SetActive(weapon.weaponState == WeaponState::CanEquipped);
  // Without an upgrade button beside it, the equip button or the equipped mark moves to x 0.
  const Vec3 place =
      upgradable ? m_equipmentButtonLocalPosition : Vec3(0, m_equipmentButtonLocalPosition.y, 0);
  equipedObj->SetLocalPosition(place);
  m_equipmentButton->object()->SetLocalPosition(place);

  m_goto_Button->object()->SetActive(locked && weapon.canLookADGet);
  lockTips->object()->SetActive(locked && !weapon.canLookADGet);
  lockTips->SetText(Format("Lv.{0} Unlock", Tables().GetWeaponByid(weapon.weaponID)->unlockLevel));
}

void WeaponLarge::DelayUpdateShow(const Ref<SceneObject>& mountRoot) {
  // A second upgrade during the animation must not leave two tweens moving the same bar. The
  // caller has already raised the level in the list, so ProgressOf gives the new end point.
  Tween::KillAllOf(attributeSlider->object());
  Tween::Fill(attributeSlider, ProgressOf(CurrentData()), kBarSeconds)
      .OnComplete(Bind(&WeaponLarge::PlayLevelUp, mountRoot));
}

void WeaponLarge::PlayLevelUp(const Ref<SceneObject>& mountRoot) {
  Sequence()
      .Then(Tween::Scale(attributeInfo, 1.2f, kBumpSeconds).Ease(Easing::InOutBounce))
      .Then(Tween::Scale(attributeInfo, 1.0f, kBumpSeconds));
  UpdateShow();
  // The effect is created at the first upgrade and replayed from then on.
  if (!levelUpEffectScript)
    levelUpEffectScript = Instantiate(levelUpEffectPrefab, mountRoot)->GetComponent<DelayDisable>();
  levelUpEffectScript->PlayEff({}, {}, true);
}

void WeaponLarge::OpenAD(Action<> successCallback) {
  RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::GetGold,
                                      .spinner = adLoading,
                                      .buttons = {m_updateAttribute},
                                      .onReward = std::move(successCallback)});
}

void WeaponLarge::OpenGuide(GuideType type) {
  // The order must match GuideType, whose value is the index into this array.
  const std::array targets = {m_leftArrow_Button->object(), m_rightArrow_Button->object(),
                              m_updateAttribute->object(), m_equipmentButton->object(), closeRect};
  s_isShowGuide = true;
  m_guideHand->SetActive(true);
  m_guideHand->SetPosition(targets[static_cast<size_t>(type)]->position());
  // A negative x scale mirrors the hand for the right arrow.
  m_guideHand->SetLocalScale({type == GuideType::RightArrow ? -1.0f : 1.0f, 1, 1});
}

void WeaponLarge::GuideEnd() {
  if (s_isShowGuide) OpenGuide(GuideType::Exit);
}
