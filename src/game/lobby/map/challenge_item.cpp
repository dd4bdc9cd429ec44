/*
 * Fills one cell of the level map and answers taps on it. ConfigureCellData chooses between a gun,
 * a timed and a common look, then compares the level's id with the player's highest level to get
 * the Progress that the Show methods draw. After that it plays the unlock animation where due and
 * schedules the payout of currency won on this level. A tap runs through OnClick, which opens
 * either the rating dialog or, by way of OnLevelEnter, the entry panel.
 */
#include "game/lobby/map/challenge_item.h"

#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/app/kit/small_widgets.h"
#include "game/data/local/player_proxy.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/dialogs/to_evaluate.h"
#include "game/lobby/entry/enter_view_panel_for_use_item.h"
#include "game/lobby/ui_manager.h"
#include "game/rewards/widgets/currency_ani_ctrl.h"

using Orv::Data::PlayerProxy;
using Orv::Data::ShootPhase;

namespace {

constexpr float kPressedScale = 1.05f;
constexpr float kForgetLevelSeconds = 0.1f;
constexpr float kPaySeconds = 0.3f;
// An animal that has not been met yet is seen in shadow.
constexpr Color kLockedAnimal{0.74f, 0.78f, 0.82f};

// A record without a challenge counts as not timed; the null test has to precede the field access.
bool Timed(const Row<pellam::ChallengeDataDefine>& challenge) {
  return challenge &&
         challenge->ConstraintType == static_cast<int>(Global::Enum_ConstraintType::Time);
}

// The sprite is reached through a template that carries a SpriteLoad. An empty key or an unknown
// name gives no sprite.
Asset<Sprite> AnimalIcon(const std::string& key) {
  if (key.empty()) return {};
  const Ref<SceneObject> holder = Resources::Template(Format("UISprite/AnimalIcon/{0}", key));
  return holder ? holder->GetComponent<Tarsk::SpriteLoad>()->GetLoadObject() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(ChallengeItem);

void ChallengeItem::Describe(Type<ChallengeItem>& type) {
  using Self = ChallengeItem;
  type.Field("btn", &Self::btn)
      .Field("ani", &Self::ani)
      .Field("OnClicklight", &Self::OnClicklight)
      .Field("Medal", &Self::Medal)
      .Field("startPos", &Self::startPos)
      .Field("go_Common", &Self::go_Common)
      .Field("text_Common", &Self::text_Common)
      .Field("bg_Common", &Self::bg_Common)
      .Field("btn_Pass", &Self::btn_Pass)
      .Field("btn_curr", &Self::btn_curr)
      .Field("btn_later", &Self::btn_later)
      .Field("levelIcon", &Self::levelIcon)
      .Field("levelInfoImg", &Self::levelInfoImg)
      .Field("weapon_common", &Self::weapon_common)
      .Field("weapon_common_black", &Self::weapon_common_black)
      .Field("weapon_sprayer", &Self::weapon_sprayer)
      .Field("weapon_sprayer_black", &Self::weapon_sprayer_black)
      .Field("go_Time", &Self::go_Time)
      .Field("text_Time", &Self::text_Time)
      .Field("text_time_open", &Self::text_time_open)
      .Field("bg_Time", &Self::bg_Time)
      .Field("btn_Pass_time", &Self::btn_Pass_time)
      .Field("btn_curr_time", &Self::btn_curr_time)
      .Field("btn_later_time", &Self::btn_later_time)
      .Field("go_Gun", &Self::go_Gun)
      .Field("gun_normal", &Self::gun_normal)
      .Field("gun_gray", &Self::gun_gray);
}

void ChallengeItem::Start() { btn->onClick.Add(Bind(&ChallengeItem::OnClick)); }

// Since a cell is reused for other records, each of the three looks is switched on or off every
// time.
void ChallengeItem::ConfigureCellData(const StageWrapperData& wData,
                                      const Ref<CurrencyAniCtrl>& currencyAni) {
  wrapperData = wData;
  const auto& challenge = wData.challengeData;
  const int maxLevel = PlayerProxy::instance().maxlevel();
  const bool timed = Timed(challenge);
  go_Gun->SetActive(!challenge);
  go_Time->SetActive(timed);
  go_Common->SetActive(challenge && !timed);
  // A record without a challenge is a gun cell, coloured once the highest level reaches its index:
  // index 10 is grey at level 9 and normal at 10. It sets no id, so OnClick and OnLevelEnter test
  // challengeData before they use that field.
  if (!challenge) {
    gun_normal->SetActive(wData.stageInsertIndex <= maxLevel);
    gun_gray->SetActive(wData.stageInsertIndex > maxLevel);
    return;
  }

  id = challenge->ID;
  object()->SetName(Format("Level{0}", id));
  // With a highest level of 7, level 7 is passed, 8 is next and 9 is locked.
  const Progress progress = id <= maxLevel       ? Progress::Passed
                            : id - 1 == maxLevel ? Progress::Next
                                                 : Progress::Locked;
  if (timed) {
    ShowTimed(progress);
  } else {
    ShowCommon(progress);
  }
  // The next level lights up when no level is current.
  const bool justReached = progress == Progress::Next && Global::currLevel() == 0;
  // After a win the current level is already one ahead: with 7 as the highest level and 8 as the
  // current one, cell 7 plays the animation.
  const bool justWon = id == maxLevel && Global::currLevel() - 1 == maxLevel;
  if (justReached || justWon) ani->Play("ButtonUnlockAni");
  PayPendingCurrency(currencyAni);
}

// Only the next timed level takes a tap, so a passed one cannot be played again from here. The
// number has two text fields, one for passed levels and one for the rest, and exactly one is
// enabled.
void ChallengeItem::ShowTimed(Progress progress) {
  Medal->SetActive(false);
  btn->SetInteractable(progress == Progress::Next);
  text_Time->SetNumber(id);
  text_Time->SetEnabled(progress != Progress::Passed);
  text_time_open->SetNumber(id);
  text_time_open->SetEnabled(progress == Progress::Passed);
  bg_Time->SetSprite(progress == Progress::Passed ? btn_Pass_time
                     : progress == Progress::Next ? btn_curr_time
                                                  : btn_later_time);
  // Must follow SetSprite, as the size is taken from the sprite now shown.
  bg_Time->SetNativeSize();
}

// Unlike timed levels, passed ones stay open to taps. The id must have a row in the level table,
// which is read without a test.
void ChallengeItem::ShowCommon(Progress progress) {
  const auto level = Tables().GetLevelByID(id);
  const bool locked = progress == Progress::Locked;
  btn->SetInteractable(!locked);
  text_Common->SetNumber(id);
  bg_Common->SetSprite(progress == Progress::Passed ? btn_Pass : locked ? btn_later : btn_curr);
  ShowAnimal(level->AnimalIcon, locked);
  SetLevelType(level->fittedWeapon, locked);
  ShowMedal();
}

// One picture serves both states because the lock is only a tint; the weapon pictures have a
// separate dark sprite.
void ChallengeItem::ShowAnimal(const std::string& key, bool locked) {
  levelIcon->SetColor(locked ? kLockedAnimal : Color::White());
  if (const Asset<Sprite> picture = AnimalIcon(key)) levelIcon->SetSprite(picture);
}

// Follows the same choice as ConfigureCellData: gun cells and timed levels show no animal.
Asset<Sprite> ChallengeItem::AnimalPicture(const StageWrapperData& wData) {
  if (!wData.challengeData || Timed(wData.challengeData)) return {};
  const auto level = Tables().GetLevelByID(wData.challengeData->ID);
  return level ? AnimalIcon(level->AnimalIcon) : nullptr;
}

void ChallengeItem::SetLevelType(int fittedWeapon, bool locked) {
  switch (static_cast<Global::WeaponType>(fittedWeapon)) {
    case Global::WeaponType::Riflt:
      return levelInfoImg->SetSprite(locked ? weapon_common_black : weapon_common);
    case Global::WeaponType::Shotgun:
      return levelInfoImg->SetSprite(locked ? weapon_sprayer_black : weapon_sprayer);
    default:
      return;
  }
}

// A crown replaces the row of stars. Otherwise the medal's distance from Fail is the number of
// stars: a distance of 2 lights children 0 and 1.
void ChallengeItem::ShowMedal() {
  const ShootPhase medal = PlayerProxy::instance().getMedal(id);
  const bool crown = medal == ShootPhase::Crown;
  Medal->SetActive(medal >= ShootPhase::Copper);
  Medal->At("Crown")->SetActive(crown);
  Medal->At("StarGray")->SetActive(!crown);
  const Ref<SceneObject> stars = Medal->At("Star");
  stars->SetActive(!crown);
  const int earned = static_cast<int>(medal) - static_cast<int>(ShootPhase::Fail);
  for (int i = 0; i < stars->childCount(); ++i) stars->Child(i)->SetActive(i < earned);
}

// Finds the one cell that the pending currency belongs to. The current level is normally one past
// the level won, so 8 pays at cell 7; with NextIsMachine set it has not moved on, and 8 pays at
// cell 8.
void ChallengeItem::PayPendingCurrency(const Ref<CurrencyAniCtrl>& currencyAni) {
  const int current = Global::currLevel();
  const int earnedOn = Global::NextIsMachine ? current : current - 1;
  if (!currencyAni || current == 0 || earnedOn != id || !UIManager::HasTempCurrency()) return;
  // The level is forgotten before the payout starts, so a cell configured in between does not
  // schedule a second one.
  CallAfter(kForgetLevelSeconds, [] { Global::SetCurrLevel(0); });
  // Checks again for pending currency, since leaving the map within this delay may already have
  // dealt with it.
  CallAfter(kPaySeconds, Bind([this, currencyAni] {
              if (currencyAni && UIManager::HasTempCurrency())
                currencyAni->PlayCurrencyAni(id, this);
            }));
}

void ChallengeItem::ShowPressed(bool pressed) {
  btn->object()->SetLocalScale(pressed ? kPressedScale : 1);
  OnClicklight->SetEnabled(pressed);
}

// The dialog is given this cell, through which it can reach the public OnLevelEnter.
void ChallengeItem::OnClick() {
  UIManager::CancelCurrCoroutine();
  if (wrapperData.challengeData && id == Global::assessmentLevel()) {
    ToEvaluate::Open()->item = this;
  } else {
    OnLevelEnter();
  }
}

// The current level is set before the panel opens, but not while the player has yet to pass a
// first level. Without a parented game controller the panel stays where OpenPanel put it.
void ChallengeItem::OnLevelEnter() {
  if (wrapperData.challengeData && PlayerProxy::instance().maxlevel() > 0) Global::SetCurrLevel(id);
  const Ref<SceneObject> panel = LevelEntry::OpenPanel(wrapperData, itemworker)->object();
  const Ref<SceneObject> controller = Scenes::FindWithTag("GameController");
  if (!controller || !controller->parent()) return;
  panel->SetParent(controller->parent());
  // Needs the new parent in place, as that is what the panel stretches to.
  panel->StretchToParent();
}
