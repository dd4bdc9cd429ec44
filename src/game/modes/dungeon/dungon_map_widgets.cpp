/*
 * Drives a currency counter, the countdown of the dungeon's period and the cards of the boss's
 * box. The counter draws set and animated amounts alike through one Show. The countdown takes its
 * first value from the profile and DungonManager, then ticks by itself and starts a new dungeon
 * when it runs out. A card is filled by one of its Init calls: fragment cards play their progress
 * after a delay, while gold and talent points get a name instead.
 */
#include "game/modes/dungeon/dungon_map_widgets.h"

#include "game/app/global.h"
#include "game/data/profile/player.h"
#include "game/data/util/utils.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/results/widgets/card_item.h"

REGISTER_COMPONENT(UICurrencyTextChange);
REGISTER_COMPONENT(DungonOpenTimeController);
REGISTER_COMPONENT(DungonBossAwardItemCtrl);

namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kGrowScale = 1.2f;
constexpr float kGrowSeconds = 0.1f;
constexpr float kShrinkSeconds = 0.3f;
constexpr int kDollarsText = 30029;
constexpr int kTalentPointsText = 30030;

}  // namespace

void UICurrencyTextChange::Describe(Type<UICurrencyTextChange>& type) {
  type.Field("currency", &UICurrencyTextChange::currency)
      .Field("isChangeScale", &UICurrencyTextChange::isChangeScale);
}

void UICurrencyTextChange::RefreshCurrency(int amount) {
  mCurNum = amount;
  Show(static_cast<float>(amount));
}

void UICurrencyTextChange::RefreshCurrencyWithAnim(int amount) {
  Tween::Value(static_cast<float>(mCurNum), static_cast<float>(amount), kCountSeconds,
               Bind(&UICurrencyTextChange::Show))
      .EndWith(currency);
}

// The tween hands over fractions, so the amount is rounded before it is drawn: 99.6 shows as 100.
void UICurrencyTextChange::Show(float amount) {
  if (!currency) return;
  const int shown = math::RoundToInt(amount);
  currency->SetText(isChangeScale ? Global::CurrencyScaleConversion(shown) : std::to_string(shown));
}

// A counter without children serves as its own icon.
Ref<SceneObject> UICurrencyTextChange::icon() const {
  return object()->childCount() > 0 ? object()->Child(0) : object();
}

void DungonOpenTimeController::Describe(Type<DungonOpenTimeController>& type) {
  type.Field("expiredTime", &DungonOpenTimeController::expiredTime);
}

void DungonOpenTimeController::OnCreate() {
  // Show writes to the label unchecked, so an unset field falls back to the Text on the same
  // object.
  if (!expiredTime) expiredTime = GetComponent<Text>();
}

void DungonOpenTimeController::Start() {
  const int64_t refreshed = Profile().GetDungonRefreshTime();
  if (refreshed != 0) {
    mLeftTime = DungonManager::LeftTime();
  } else {
    mLeftTime = DungonManager::DungonRefreshTime;
    DungonManager::Instance().BuildDungon(1);
  }
  mLastDelta = Time::real();
  Show();
}

void DungonOpenTimeController::Update() {
  if (mLeftTime < 1 || Time::real() - mLastDelta < 1) return;
  mLastDelta = Time::real();
  // The reset comes before Show, so a countdown at 1 jumps straight to 172800 and 0 is not drawn
  // here.
  if (--mLeftTime < 1) {
    DungonManager::Instance().BuildDungon(1);
    mLeftTime = DungonManager::DungonRefreshTime;
  }
  Show();
}

void DungonOpenTimeController::Show() {
  expiredTime->SetText(pellam::Utils::ParseTimeSeconds(mLeftTime, true));
}

void DungonBossAwardItemCtrl::Describe(Type<DungonBossAwardItemCtrl>& type) {
  type.Field("mCardItem", &DungonBossAwardItemCtrl::mCardItem)
      .Field("delayTime", &DungonBossAwardItemCtrl::delayTime);
}

void DungonBossAwardItemCtrl::InitWeaponData(int weaponID, int preCount, int addCount) {
  mCardItem->InitByWeaponFragment(weaponID, preCount, addCount);
  PlayProgress();
}

void DungonBossAwardItemCtrl::InitFragmentData(int equipID, int preCount, int addCount) {
  mCardItem->InitByEquipmentFragment(equipID, preCount, addCount);
  PlayProgress();
}

void DungonBossAwardItemCtrl::InitGoldData(int addCount) {
  mCardItem->InitByGold(addCount);
  Name(kDollarsText);
}

void DungonBossAwardItemCtrl::InitPointData(int addCount) {
  mCardItem->InitByTalentPoint(addCount);
  Name(kTalentPointsText);
}

// The plain cards are named in the player's language.
void DungonBossAwardItemCtrl::Name(int textId) {
  if (const auto name = object()->ComponentAt<Text>("Name"))
    name->SetText(Global::GetLanguage(textId));
}

// The delay has a handle of its own, because DisapearEffect overwrites ltd and OnDestroy must
// still reach both.
void DungonBossAwardItemCtrl::PlayProgress() {
  ltdPregress =
      Tween::DelayedCall(object(), delayTime, Bind([this] { mCardItem->PlayAddAnimation(); }));
}

// Swells to 1.2 in 0.1 seconds, then shrinks to 0 in 0.3. The card is only scaled away; its object
// is not destroyed here.
void DungonBossAwardItemCtrl::DisapearEffect() {
  ltd = Sequence()
            .Then(Tween::Scale(object(), kGrowScale, kGrowSeconds))
            .Then(Tween::Scale(object(), 0.0f, kShrinkSeconds));
}

void DungonBossAwardItemCtrl::OnDestroy() {
  // Either tween may still be pending when the card goes, and both work on the card.
  ltd.Kill();
  ltdPregress.Kill();
}
