/*
 * Shows the outcome of a level and leads on to the next one. OnCreate takes the played and highest
 * levels, and showWinOrLose then picks the layout; a loss ends there, while a win sets up the
 * parachute, the reward and the bar and schedules their steps. SetWeaponUnLock decides through
 * isUnlock whether the box opens or a purchase is suggested. The buttons end in a retry, a return
 * to the map or LevelSwitch, which leaves a delayed call behind that outlives the panel and opens
 * a gift, the rating prompt or the level entry.
 */
#include "game/results/screen/win_or_lose_panel.h"

#include "engine/system/prefs.h"
#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/app/sound/sound_manager.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/dialogs/to_evaluate.h"
#include "game/lobby/entry/level_entry.h"
#include "game/lobby/hub/game_view.h"
#include "game/lobby/ui_manager.h"
#include "game/results/level_rewards.h"
#include "game/results/physical_contrl.h"
#include "game/results/screen/unlock_panel_3d.h"
#include "game/results/screen/unlock_progress_info.h"
#include "game/results/settlement/countdown_settlement.h"
#include "game/results/settlement/giving_weapons_panel.h"
#include "game/rewards/offers/suggest_to_buy_info.h"
#include "game/services/ads/ad_manager.h"

REGISTER_COMPONENT(WinOrLosePanel);

namespace {

constexpr int kFirstParachuteLevel = 15;
constexpr int kParachutesPerDay = 5;
// The reward opens once the screen has come in.
constexpr float kRewardDelay = 1.3f;
// The bar moves on by a level once the screen has come in.
constexpr float kBarDelay = 1.0f;
constexpr float kBarAdvanceSeconds = 0.6f;
// Long enough for the map to move on to the next level.
constexpr float kEntryPanelDelay = 2.3f;

constexpr int kCurrencyGiftLevel = 7;
constexpr int kFirstWeaponGiftLevel = 25;
constexpr int kFirstGiftWeapon = 16;
constexpr int kSecondWeaponGiftLevel = 38;
constexpr int kSecondGiftWeapon = 2;

Ref<GivingWeaponsPanel> OpenGift(int level) {
  const auto gift = CreateObject<GivingWeaponsPanel>("UnPack/GiveGiftsPanel");
  gift->level = level;
  return gift;
}

// A timed level that was passed already is skipped.
void CreatEnterPanel(int level) {
  auto challenge = Tables().GetChallengeDataByID(level);
  if (!challenge) return;
  const bool timed =
      challenge->ConstraintType == static_cast<int>(Global::Enum_ConstraintType::Time);
  // Only one step is skipped: if the following level is timed and passed as well, it is still the
  // one offered. When no following row exists, the entry stays on the level itself.
  if (timed && Orv::Data::PlayerProxy::instance().maxlevel() >= challenge->ID) {
    if (const auto next = Tables().GetChallengeDataByID(level + 1)) challenge = next;
  }
  LevelEntry::OpenPanel({.challengeData = challenge});
}

// What comes on the way to the next level: a gift, the rating prompt or the level's entry.
void OnPhysicalVauleNone(int wanted) {
  // Winning the last level asks for one beyond it, and the clamp brings that back to the last
  // level.
  const int level = std::min(wanted, Global::MaxLevel);
  const auto challenge = Tables().GetChallengeDataByID(level);
  if (!challenge) return;
  const int id = challenge->ID;
  const bool firstWeaponDue =
      id == kFirstWeaponGiftLevel && !Profile().IsWeaponOwn(kFirstGiftWeapon);
  // The assessment level is handled first, and there a due gift takes the place of the rating
  // prompt. The currency gift needs level 7 to be next for the first time, so the highest passed
  // level must be 6, with no "AlreadyReceived" entry stored. The second weapon is looked at only
  // when this is not the assessment level.
  if (Global::assessmentLevel() == id) {
    if (id == kCurrencyGiftLevel &&
        Orv::Data::PlayerProxy::instance().maxlevel() == kCurrencyGiftLevel - 1 &&
        !Prefs::Has("AlreadyReceived")) {
      OpenGift(level)->OnGiveCurrency();
    } else if (firstWeaponDue) {
      OpenGift(level)->OnGiveWeapon(kFirstGiftWeapon, false);
    } else {
      ToEvaluate::Open()->level = level;
    }
  } else if (firstWeaponDue) {
    OpenGift(level)->OnGiveWeapon(kFirstGiftWeapon, true);
  } else if (id == kSecondWeaponGiftLevel && !Profile().IsWeaponOwn(kSecondGiftWeapon)) {
    OpenGift(level)->OnGiveWeapon(kSecondGiftWeapon, true);
  } else {
    CreatEnterPanel(level);
  }
  // This was the hub's pending call.
  UIManager::Navigation().cor = {};
}

}  // namespace

void WinOrLosePanel::Describe(Type<WinOrLosePanel>& type) {
  type.Field("txtScoreFail", &WinOrLosePanel::txtScoreFail)
      .Field("CoinTxt", &WinOrLosePanel::CoinTxt)
      .Field("diamondTxt", &WinOrLosePanel::diamondTxt)
      .Field("replay_Win", &WinOrLosePanel::replay_Win)
      .Field("NextLevelBtn", &WinOrLosePanel::NextLevelBtn)
      .Field("btnBack", &WinOrLosePanel::btnBack)
      .Field("nextLevelBtnCountDown", &WinOrLosePanel::nextLevelBtnCountDown)
      .Field("CurrentLevelBtn", &WinOrLosePanel::CurrentLevelBtn)
      .Field("fail_Home", &WinOrLosePanel::fail_Home)
      .Field("btnReward", &WinOrLosePanel::btnReward)
      .Field("WinState", &WinOrLosePanel::WinState)
      .Field("FailState", &WinOrLosePanel::FailState)
      .Field("unlockPanel3D", &WinOrLosePanel::unlockPanel3D)
      .Field("winAni", &WinOrLosePanel::winAni)
      .Field("sliderOne", &WinOrLosePanel::sliderOne)
      .Field("sliderSecond", &WinOrLosePanel::sliderSecond)
      .Field("settle", &WinOrLosePanel::settle)
      .Field("suggestToBuy", &WinOrLosePanel::suggestToBuy)
      .Method("SetCurrency", &WinOrLosePanel::SetCurrency)
      .Method("ShowPurchaseTips", &WinOrLosePanel::ShowPurchaseTips);
}

// Both levels are read once here, and the choices on this screen compare these copies. Their being
// equal is what marks the played level as the newest one passed.
void WinOrLosePanel::OnCreate() {
  const auto& proxy = Orv::Data::PlayerProxy::instance();
  currLevel = proxy.param().choosenFieldID;
  MaxLevel = proxy.maxlevel();
}

void WinOrLosePanel::Start() {
  btnBack->onClick.Add(Bind(&WinOrLosePanel::BackBtnOnClick));
  fail_Home->onClick.Add(Bind(&WinOrLosePanel::BackBtnOnClick));
  CurrentLevelBtn->onClick.Add(Bind(&WinOrLosePanel::enterLevelOnClick));
  NextLevelBtn->onClick.Add(Bind(&WinOrLosePanel::enterLevelOnClick));
  nextLevelBtnCountDown->onClick.Add(Bind(&WinOrLosePanel::enterLevelOnClick));
  replay_Win->onClick.Add(Bind(&WinOrLosePanel::Replay));
  btnReward->onClick.Add(Bind(&WinOrLosePanel::OnClickReward));
  const auto challenge = Tables().GetChallengeDataByID(currLevel);
  // A timed level offers the countdown button in place of both next and replay. ShowWonButtons
  // later reads that button's active state to tell the two cases apart.
  const bool timed =
      challenge && challenge->ConstraintType == static_cast<int>(Global::Enum_ConstraintType::Time);
  NextLevelBtn->object()->SetActive(!timed);
  replay_Win->object()->SetActive(!timed);
  nextLevelBtnCountDown->object()->SetActive(timed);
  SetCurrency();
}

void WinOrLosePanel::showWinOrLose(Orv::Data::PlayerShootParam param, Action<> tryMore) {
  param_ = std::move(param);
  doJob = std::move(tryMore);
  WinState->SetActive(won());
  FailState->SetActive(!won());
  const float musicDelay = won() ? 1.0f : 1.5f;
  Tween::DelayedCall(object(), musicDelay, [] {
    Orv::Sound::SoundManager::Instance().PlayBGM(Tarsk::GlobalConstans::BGM_LOBBY);
  });
  if (!won()) {
    txtScoreFail->SetNumber(param_.score);
    PlaySound("SE_RESULT_LOSE");
    GetComponent<Animation>()->Play("FailAnimationNew");
    return;
  }
  PlaySound("SE_CLASSIC_RESULT_WIN");
  PlayParachute();
  // This has to come before isUnlock is tested below, and it hides the way on until the reward has
  // been shown.
  SetWeaponUnLock();
  // On the newest level the bar starts just before that level and moves on later. On an older one
  // it starts where progress already stands: with 25 as the highest level, replaying 12 shows
  // level 26's frame, 35 of 140. Playing 25 itself starts at 28 and moves to 35.
  InitSliderVaule(currLevel == MaxLevel ? currLevel : MaxLevel + 1);
  winAni->Restart("WinRewardAni");
  Tween::DelayedCall(object(), kBarDelay, Bind([this] {
                       if (MaxLevel == currLevel) CurrCuttingAniPlay(currLevel);
                       // With a reward pending, the suggestion is left out here so that it does
                       // not compete with the opening box.
                       if (!isUnlock) {
                         Tween::DelayedCall(object(), 0.3f,
                                            Bind(&WinOrLosePanel::ShowPurchaseTips));
                       }
                     }));
  if (isUnlock) Tween::DelayedCall(object(), kRewardDelay, Bind(&WinOrLosePanel::OpenRewardBox));
}

void WinOrLosePanel::InitSliderVaule(int level) {
  // The bound matches the end of the ten-level segments in the bar's own code, so each bar only
  // gets the segment length it is meant for.
  slider = level > 20 ? sliderSecond : sliderOne;
  (slider == sliderOne ? sliderSecond : sliderOne)->object()->SetActive(false);
  slider->object()->SetActive(true);
  // The inner call runs first and stores the level, which ShowFrame needs to know the segment's
  // length.
  slider->ShowFrame(slider->SetButtonInfo(level));
}

void WinOrLosePanel::CurrCuttingAniPlay(int level) {
  const auto segment = UnlockProgressInfo::SegmentOf(level);
  // The segment is still that of the played level, so finishing one fills the bar: level 20 goes
  // from frame 63 to 70 of 70. Taking level 21's frame instead would drop it to the start of the
  // next segment.
  slider->ShowFrame(segment.frame + UnlockProgressInfo::kFramesPerLevel, kBarAdvanceSeconds);
}

void WinOrLosePanel::OpenRewardBox() {
  // The bar's own code switches from cover to box at the same level, so the two numbers have to
  // change together.
  const bool box = currLevel >= 81;
  const float length = slider->PlayAni(box ? TreasureBoxAni::BoxOpen : TreasureBoxAni::CoverOpen);
  // The steps follow the clip's length: for a clip of 3 seconds the sounds come at 1 and 1.5
  // seconds and the panel at 3.1.
  Tween::DelayedCall(object(), length / 3, [] { PlaySound("SE_OPEN_BOX"); });
  Tween::DelayedCall(object(), length * 0.5f, [] { PlaySound("SE_MISSION_BRONZE"); });
  Tween::DelayedCall(object(), length + 0.1f, Bind(&WinOrLosePanel::ShowUnlockPanel));
}

void WinOrLosePanel::SetCurrency() {
  CoinTxt->SetText(Global::CurrencyScaleConversion(Profile().dollars()));
  diamondTxt->SetText(Global::CurrencyScaleConversion(Profile().diamonds()));
}

void WinOrLosePanel::ShowPurchaseTips() {
  if (suggestToBuy) suggestToBuy->ExhibitionPurchasable();
}

void WinOrLosePanel::ShowWonButtons(bool shown) {
  // Replay and next stay hidden on a timed level even when the buttons come back. The countdown
  // button itself is left alone here.
  replay_Win->object()->SetActive(shown && !nextLevelBtnCountDown->object()->activeSelf());
  NextLevelBtn->object()->SetActive(shown && !nextLevelBtnCountDown->object()->activeSelf());
  btnBack->object()->SetActive(shown);
}

void WinOrLosePanel::PlayParachute() {
  const auto& ads = pellam::AdManager::instance;
  const int shownToday = UIManager::RewardExhibitionCount();
  bool comes = false;
  if (currLevel >= kFirstParachuteLevel && ads && ads->HasLoadedRewardedAd() &&
      shownToday <= kParachutesPerDay) {
    const int lastDigit = currLevel % 10;
    // The first pass of level 15 brings the parachute for certain, once an ad is loaded and the
    // count allows it. Otherwise levels ending in 6 or 0 never get it, and the rest do when the
    // draw is at most 2.5, about one time in six for an even spread over 1 to 10.01.
    comes = (currLevel == kFirstParachuteLevel && MaxLevel == kFirstParachuteLevel) ||
            (lastDigit != 6 && lastDigit != 0 && Random::Range(1.0f, 10.01f) <= 2.5f);
  }
  btnReward->object()->SetActive(comes);
  if (!comes) return;
  UIManager::SetRewardExhibitionCount(shownToday + 1);
  GetComponent<Animation>()->Restart("WinRewardParachute");
  GetComponent<Animation>()->SetSpeed("WinRewardParachute", 0.2f);
}

void WinOrLosePanel::SetWeaponUnLock() {
  const LevelRewards rewards = LevelRewards::Pending(currLevel);
  itemType = rewards.itemType;
  dollarsReward = rewards.dollars;
  diamondReward = rewards.diamonds;
  const bool weapons = itemType == Global::RewardedItemType::WeaponItem;
  // A weapon reward without weapons counts as none. Returning here keeps isUnlock false, so the
  // buttons stay and no box opens.
  if (rewards.empty() || (weapons && rewards.weapons.empty())) return;
  if (weapons) unlockPanel3D->BatchActive(rewards.weapons);
  isUnlock = true;
  ShowWonButtons(false);
}

// A currency reward is taken when it is collected, so that leaving the screen before that keeps it
// for the next win.
void WinOrLosePanel::ShowUnlockPanel() {
  // The buttons return before the check, or a reward already taken would leave the player without
  // a way on.
  ShowWonButtons(true);
  if (Profile().GetLevelRewardGainCount(currLevel) != 0) return;
  unlockPanel3D->object()->SetActive(true);
  if (itemType == Global::RewardedItemType::CurrencyItem) {
    unlockPanel3D->RewardCurrency(dollarsReward, diamondReward, Bind([this] {
                                    Profile().SetLevelRewardGainCount(currLevel, 1);
                                  }));
  } else {
    // Weapons are marked as taken as soon as they are shown, unlike currency, which waits for its
    // callback.
    Profile().SetLevelRewardGainCount(currLevel, 1);
    unlockPanel3D->PopupAni();
  }
}

void WinOrLosePanel::SetScrollViewActive(bool shown) {
  if (unlockPanel3D) unlockPanel3D->SetscrollView3DActive(shown);
}

void WinOrLosePanel::enterLevelOnClick() {
  // Three buttons share this handler, so the result decides: a win leads to the next level, and a
  // loss retries at once. With physicalVaule below 1, the retry goes back through the map and the
  // level's entry instead.
  if (won()) return LevelSwitch(currLevel + 1);
  if (PhysicalContrl::physicalVaule < 1) return LevelSwitch(currLevel);
  if (doJob) doJob();
}

void WinOrLosePanel::Replay() {
  if (const auto lobby = object()->ComponentInParents<GameView>()) lobby->ReturnToMap();
  if (won() && doJob) doJob();
}

void WinOrLosePanel::BackBtnOnClick() {
  // With the weapon list open, the first press closes just that list and the screen stays.
  if (isUnlockWeapon && unlockPanel3D) return Destroy(unlockPanel3D->object());
  // The lobby is found through the parents, so it must be looked up before the object is
  // destroyed.
  const auto lobby = object()->ComponentInParents<GameView>();
  DestroyNow(object());
  if (lobby) lobby->ReturnToMap();
  Notify("ready");
}

void WinOrLosePanel::OnClickReward() {
  if (!settle) return;
  btnReward->object()->SetActive(false);
  settle->object()->SetActive(true);
  // This flag keeps the panel from spending a gold buff and makes it refresh the balances of its
  // win screen after paying.
  settle->isWinPanel = true;
  settle->ThreeStarCurrency(currLevel);
  settle->PalyEnterAni();
}

void WinOrLosePanel::LevelSwitch(int level) {
  Global::SetCurrLevel(level);
  UIManager::CancelCurrCoroutine();
  // The call must survive this panel, which is destroyed just below. It is therefore detached,
  // carries the level by value and is kept in the hub's navigation, where cancelling first makes
  // room for it.
  UIManager::Navigation().cor = pellam::Game::DelayedCall(
      Detached([](auto level) { OnPhysicalVauleNone(level); }, level), kEntryPanelDelay);
  BackBtnOnClick();
}
