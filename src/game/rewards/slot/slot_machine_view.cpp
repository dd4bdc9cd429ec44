/*
 * Runs a prize wheel whose results are settled when it opens: InitStatus picks the winning items,
 * and the spinning light merely travels to them. A round is paid with keys, either the player's
 * own or those earned by an advertisement, and both ways pass through PlayKeysAnim, SpendKeys and
 * PlayMachine. During a spin, tweens change the speed while Update moves the light; SelectOver
 * then starts the next spin or ends the round. The button's state goes from Key to Ad to Over,
 * which allows one round of each kind.
 */
#include "game/rewards/slot/slot_machine_view.h"

#include <numeric>

#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/data/util/utils.h"
#include "game/lobby/purchase_tip.h"
#include "game/lobby/ui_manager.h"
#include "game/rewards/reward_pool.h"
#include "game/rewards/slot/slot_machine_item.h"
#include "game/rewards/slot/slot_machine_reward.h"
#include "game/services/ads/rewarded_ad_request.h"
#include "game/services/contrast_test.h"
#include "game/services/pyx_ext.h"

namespace {

constexpr int kTargets = 2 * SlotMachineView::MaxPlayCount;
constexpr int kFragmentPrizes = 5;

// Frames between two steps of the light: at the start, at full speed, after slowing, and at last.
constexpr float StrFrame = 30;
// These are waits, so a smaller number means a faster light.
constexpr float MaxFrame = 2;
constexpr float ChkFrame = 30;
constexpr float MinFrame = 40;

constexpr float AccelerateDT = 1.5f;
constexpr float UniformSpeedDT = 0.5f;
constexpr float SlowDownDT = 0.5f;
constexpr float FindTargetDT = 10;
constexpr float kPauseBetweenSpins = 1.5f;
constexpr float kPauseBeforeRewards = 1;

constexpr float kKeyInterval = 0.2f;
constexpr float kKeyFlightSeconds = 0.5f;
// Must not be shorter than the flights: key n takes off after n * 0.2 seconds and flies for 0.5,
// so 1.1 suits up to three keys.
constexpr float kKeysSpentAfter = 1.1f;
constexpr float kKeyGainInterval = 0.3f;
// Covers three pulses, which start at 0, 0.3 and 0.6 seconds and take 0.1 up and 0.1 down.
constexpr float kKeyGainSeconds = 0.8f;
constexpr Vec3 kKeyPulseScale{1.2f, 1.2f, 1};
constexpr float kKeyPulseSeconds = 0.1f;

std::vector<RewardItemData> DrawWheel(int size) {
  const bool withMates = pellam::ContrastTest::AddGameMate();
  RewardPool pool(
      {.rewardRange = {1, 2, 3, 4, 8},
       .rewardCount = withMates ? std::vector{3, 2, 2, 1, 1} : std::vector{5, 5, 4, 3, 3}});
  // Fragments take the first five positions, and the dollar draw goes on from there up to the size
  // of the wheel. The shuffle then spreads them, since the pool's order would put all fragments
  // side by side.
  pool.InitRewardWithWeaponAndEquip(kFragmentPrizes);
  pool.InitRewardGold(size);
  std::vector<RewardItemData> prizes = pool.rewards();
  return pellam::Utils::RandomSortList(prizes);
}

void PlayThenIdle(const Ref<Animation>& player, std::string_view clip) {
  player->Restart(clip);
  player->PlayQueued("SlotMachineCycle");
}

}  // namespace

REGISTER_COMPONENT(SlotMachineView);

void SlotMachineView::Describe(Type<SlotMachineView>& type) {
  type.Field("BtnDraw", &SlotMachineView::BtnDraw)
      .Field("BtnClose", &SlotMachineView::BtnClose)
      .Field("BtnLoading", &SlotMachineView::BtnLoading)
      .Field("BtnRocker", &SlotMachineView::BtnRocker)
      .Field("Items", &SlotMachineView::Items)
      .Field("KeyImg", &SlotMachineView::KeyImg)
      .Field("KeyCountTxt", &SlotMachineView::KeyCountTxt)
      .Field("BtnStateDrawEN", &SlotMachineView::BtnStateDrawEN)
      .Field("BtnStateDrawAgainEN", &SlotMachineView::BtnStateDrawAgainEN)
      .Field("BtnStateClose", &SlotMachineView::BtnStateClose)
      .Field("KeyAnimEndPos", &SlotMachineView::KeyAnimEndPos)
      .Field("Anims", &SlotMachineView::Anims);
}

void SlotMachineView::Validate() const {
  // With fewer items, the resize in InitStatus would pad ResList with zeros and several spins
  // would end on item 0.
  if (std::ssize(Items) < kTargets)
    ReportFault("the wheel needs an item for each spin of both rounds");
}

void SlotMachineView::Start() {
  pellam::PyxExt::LogSlotMachineOpen();
  InitStatus();
  BtnClose->onClick.Add(Bind(&SlotMachineView::OnClose));
  BtnDraw->onClick.Add(Bind(&SlotMachineView::OnDrawClick));
  BtnRocker->onClick.Add(Bind(&SlotMachineView::OnDrawClick));
  BtnEnabled(Profile().Keys() >= kKeysPerRound);
  // Hidden while a draw is possible; it comes back with the rewards of a round.
  BtnClose->object()->SetActive(!DrawBtnEnabled);
  PlaySound("SE_RESULT_TROPHY");
  PlayThenIdle(Anims, "SlotMachineStandby");
}

void SlotMachineView::Update() {
  if (LtyStatus == LotteryStatus::None) return;
  SelectNext();
  // The target counts only in the last phase; before that the light runs over it.
  if (LtyStatus == LotteryStatus::FindTarget && CurrId == TargId) SelectOver();
}

void SlotMachineView::OnDestroy() {
  if (curWeapon) curWeapon->SetActive(true);
}

void SlotMachineView::InitStatus() {
  Items[CurrId]->UpdateSelect(true);
  ShowKeys(Profile().Keys());
  UpdateBtnStatus(LotteryType::Key);

  ResList.resize(Items.size());
  // Shuffled indices, cut to one per spin. They are all different, so no item is won twice, not
  // even across the two rounds.
  std::iota(ResList.begin(), ResList.end(), 0);
  pellam::Utils::RandomSortList(ResList).resize(kTargets);

  const std::vector<RewardItemData> prizes = DrawWheel(std::ssize(Items));
  for (int i = 0; i < std::ssize(Items); ++i) Items[i]->InitState(prizes.at(i), i);
}

void SlotMachineView::OnDrawClick() {
  if (!DrawBtnEnabled) return Global::TipOfNoEnoughCoin()->TipsOfDrawing();
  // Locked until the rewards are shown or the advertisement fails, so that a second press cannot
  // start another round on top of this one.
  BtnEnabled(false);
  if (BtnStatus == LotteryType::Key) {
    PlayKeysAnim();
  } else if (BtnStatus == LotteryType::Ad) {
    PlayRewardAd();
  } else {
    OnClose();
  }
}

void SlotMachineView::OnClose() {
  // The speed tween calls back into this view, so it is stopped before the object goes.
  ClearState();
  Destroy(object());
}

void SlotMachineView::UpdateBtnStatus(LotteryType status) {
  BtnStatus = status;
  BtnStateDrawEN->SetActive(status == LotteryType::Key);
  BtnStateDrawAgainEN->SetActive(status == LotteryType::Ad);
  BtnStateClose->SetActive(status == LotteryType::Over);
}

void SlotMachineView::ShowKeys(int keys) { KeyCountTxt->SetText(Format("x {0}", keys)); }

void SlotMachineView::PlayKeysAnim() {
  PlaySound("SE_CHANGEWEAPON");
  PlayThenIdle(Anims, "SlotMachineRoker");
  for (int key = 1; key <= kKeysPerRound; ++key) StartTask(FlyKey(key * kKeyInterval));
  CallAfter(kKeysSpentAfter, Bind(&SlotMachineView::SpendKeys));
}

Task SlotMachineView::FlyKey(float delay) {
  co_await Seconds(delay);
  // A copy flies, and the key beside the counter stays in place.
  const Ref<SceneObject> key = Instantiate(KeyImg, object());
  key->SetLocalScale(1);
  key->SetPosition(KeyImg->position());
  PlaySound("UI_STAGE_INFO");
  co_await Tween::Move(key, KeyAnimEndPos->position(), kKeyFlightSeconds).Ease(Easing::InBack);
  PlaySound("SE_GETCURRENCY");
  Destroy(key);
}

void SlotMachineView::SpendKeys() {
  // Runs after the flight and not at the press. The floor keeps the stored number from going
  // negative.
  Profile().SetKeys(std::max(0, Profile().Keys() - kKeysPerRound));
  ShowKeys(Profile().Keys());
  PlayMachine();
}

void SlotMachineView::PlayRewardAd() {
  pellam::PyxExt::LogSlotMachineAdRequest();
  // A failure only unlocks the button. Its state is still Ad, so the player can ask again.
  RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::SLOT_MACHINE,
                                      .spinner = BtnLoading,
                                      .label = BtnDraw->object(),
                                      .buttons = {BtnRocker},
                                      .onReward = Bind(&SlotMachineView::OnAdRewarded),
                                      .onFailure = Bind(&SlotMachineView::BtnEnabled, true)});
}

void SlotMachineView::OnAdRewarded() {
  // The advertisement pays in keys, which SpendKeys then takes away, so this round runs just like
  // the first.
  Profile().ChangeKeys(kKeysPerRound);
  ShowKeys(Profile().Keys());
  BtnClose->object()->SetActive(false);
  CallAfter(PlayAddKeysAnim(), Bind(&SlotMachineView::PlayKeysAnim));
}

float SlotMachineView::PlayAddKeysAnim() {
  for (int key = 1; key <= kKeysPerRound; ++key) {
    Sequence()
        .Wait((key - 1) * kKeyGainInterval)
        .Then(Tween::Scale(KeyImg, kKeyPulseScale, kKeyPulseSeconds))
        .Call(Bind([this, key] {
          ShowKeys(key);
          PlaySound("SE_GETCURRENCY");
        }))
        .Then(Tween::Scale(KeyImg, 1, kKeyPulseSeconds));
  }
  return kKeyGainSeconds;
}

void SlotMachineView::PlayMachine() {
  // Depends on the button's state, which therefore may change only after the last spin of a round.
  TargId = TargetOf(BtnStatus, PlayCount);
  // With both at 0, the first Update of the spin moves the light at once.
  DisFrame = 0;
  SumFrame = 0;
  UpdateLtyStatus(LotteryStatus::Accelerate);
}

void SlotMachineView::UpdateLtyStatus(LotteryStatus status) {
  using enum LotteryStatus;
  const auto ramp = [this](float from, float to, float seconds, Easing easing) {
    // Set directly, so that the speed is right even before the tween first reports a value.
    SpeedNum = from;
    return Tween::Value(from, to, seconds, Bind([this](float frames) { SpeedNum = frames; }))
        .Ease(easing);
  };
  const auto enter = [this](LotteryStatus next) {
    return Bind(&SlotMachineView::UpdateLtyStatus, next);
  };

  LtyStatus = status;
  if (status == Accelerate) {
    Machineltd =
        ramp(StrFrame, MaxFrame, AccelerateDT, Easing::OutCubic).OnComplete(enter(UniformSpeed));
  } else if (status == UniformSpeed) {
    Machineltd = Tween::DelayedCall(object(), UniformSpeedDT, enter(SlowDown));
  } else if (status == SlowDown) {
    Machineltd =
        ramp(MaxFrame, ChkFrame, SlowDownDT, Easing::InQuint).OnComplete(enter(FindTarget));
  } else if (status == FindTarget) {
    // Has no follower: this phase ends when the light meets the target, and ClearState then kills
    // the tween.
    Machineltd = ramp(ChkFrame, MinFrame, FindTargetDT, Easing::InCubic);
  }
}

void SlotMachineView::SelectNext() {
  if (++SumFrame <= DisFrame) return;
  // The speed is read only at a step. After a step in frame 1 at speed 30, DisFrame is 31 and the
  // next step comes in frame 32.
  DisFrame = SumFrame + SpeedNum;
  PlaySound("UI_BUTTON");
  Items[CurrId]->UpdateSelect(false);
  CurrId = (CurrId + 1) % std::ssize(Items);
  Items[CurrId]->UpdateSelect(true);
}

void SlotMachineView::SelectOver() {
  // Stops Update from moving the light on during the pause that follows.
  ClearState();
  Items[CurrId]->UpdateComplete(true);
  if (++PlayCount < MaxPlayCount) {
    CallAfter(kPauseBetweenSpins, Bind(&SlotMachineView::PlayMachine));
  } else {
    SelectComplete();
  }
}

void SlotMachineView::ClearState() {
  LtyStatus = LotteryStatus::None;
  Machineltd.Kill();
}

void SlotMachineView::SelectComplete() {
  PlayCount = 0;
  // The round is captured by value because the line after this call already moves BtnStatus on,
  // while TipOfReward needs the round just played.
  CallAfter(kPauseBeforeRewards, Bind([this, round = BtnStatus] {
              TipOfReward(round);
              // Not before now: leaving any earlier would lose the round's prizes.
              BtnEnabled(true);
              BtnClose->object()->SetActive(true);
            }));
  UpdateBtnStatus(BtnStatus == LotteryType::Key ? LotteryType::Ad : LotteryType::Over);
}

void SlotMachineView::TipOfReward(LotteryType status) {
  std::vector<RewardItemData> won;
  // Asks TargetOf again in place of keeping a list of wins, so it must get the same round and spin
  // numbers as PlayMachine did.
  for (int spin = 0; spin < MaxPlayCount; ++spin)
    won.push_back(Items[TargetOf(status, spin)]->Data);
  PlaySound("SE_MISSION_BRONZE");
  UIManager::CancelCurrCoroutine();
  CreateObject<SlotMachineReward>("UnPack/SlotMachineReward")->OnShow(std::move(won));
}

int SlotMachineView::TargetOf(LotteryType round, int spin) const {
  // The first MaxPlayCount entries belong to the key round and the next ones to the advertisement
  // round. If MaxPlayCount were 3, spin 1 would read entry 1 in the first and entry 4 in the
  // second.
  return ResList.at(round == LotteryType::Ad ? MaxPlayCount + spin : spin);
}
