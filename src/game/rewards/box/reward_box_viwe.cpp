/*
 * The Init methods or, failing them, Start fill Datas and ItemList, which match by index. Open
 * then flies out the first card, and a watched advertisement leads through AdSuccess and OpenAgain
 * to the others. What the player has earned and what has been paid are counted apart, in
 * earnedCount and paidCount, so the animation may be cut short at any time: OnClose pays the
 * difference.
 */
#include "game/rewards/box/reward_box_viwe.h"

#include <algorithm>
#include <array>

#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/data/local/player_proxy.h"
#include "game/lobby/ui_manager.h"
#include "game/rewards/box/reward_weapon_panel.h"
#include "game/rewards/reward_pool.h"
#include "game/services/ads/rewarded_ad_request.h"
#include "game/services/pyx_ext.h"

namespace {

constexpr int kMaxCards = 4;
constexpr int Level5or10RewardId = 11;

// By the number of different prizes, which lie side by side once all are out.
constexpr std::array<std::array<float, kMaxCards>, kMaxCards> PositDic = {
    {{0}, {-120, 120}, {-180, 0, 180}, {-225, -75, 75, 225}}};
// Looked up, like the places, by the number of different prizes less one: three prizes stand at
// -180, 0 and 180 with a scale of 1.3.
constexpr std::array<float, kMaxCards> ScaleDic = {1.5f, 1.4f, 1.3f, 1};

constexpr Vec3 kInsideBox{0, -350, 1};
constexpr Vec3 kScaleInsideBox{0.4f, 0.4f, 1};
constexpr Vec3 kScaleOnShow{1.8f, 1.8f, 1};
constexpr float kFlightTurn = 720;
constexpr float kFirstFlightSeconds = 0.3f;
constexpr float kFlightSeconds = 0.2f;
constexpr float kMoveAsideSeconds = 0.1f;
constexpr float kShowSeconds = 0.5f;
constexpr float kCardInterval = 1;
constexpr float kButtonDelay = 1.5f;
constexpr float kReopenDelay = 0.5f;
constexpr float kReopenSeconds = 4;

RewardPool MakePool() {
  return RewardPool({.rewardRange = {1, 2, 3, 8}, .rewardCount = {3, 2, 1, 1}});
}

}  // namespace

REGISTER_COMPONENT(RewardBoxViwe);

void RewardBoxViwe::Describe(Type<RewardBoxViwe>& type) {
  type.Field("Container", &RewardBoxViwe::Container)
      .Field("Box_Open", &RewardBoxViwe::Box_Open)
      .Field("Box_Close", &RewardBoxViwe::Box_Close)
      .Field("Box_OpenImg", &RewardBoxViwe::Box_OpenImg)
      .Field("Box_OpenTxt", &RewardBoxViwe::Box_OpenTxt)
      .Field("Anim", &RewardBoxViwe::Anim)
      .Field("Fx_Box", &RewardBoxViwe::Fx_Box)
      .Field("BtnAd", &RewardBoxViwe::BtnAd)
      .Field("BtnLoading", &RewardBoxViwe::BtnLoading)
      .Field("BtnNext", &RewardBoxViwe::BtnNext)
      .Field("IsLevel5or10", &RewardBoxViwe::IsLevel5or10)
      .Method("InitRewardWithWeaponAndEquip", &RewardBoxViwe::InitRewardWithWeaponAndEquip);
}

void RewardBoxViwe::InitRewardWithWeaponAndEquip(int maxRewardCount) {
  // A box that opens once skips the pool and holds a single reward, the full set of fragments of
  // one weapon. If the table has no such weapon, nothing is filled in here and Start supplies the
  // gold.
  if (!IsLevel5or10) {
    RewardPool pool = MakePool();
    pool.InitRewardWithWeaponAndEquip(std::min(maxRewardCount, kMaxCards));
    InitData(pool.rewards());
  } else if (const auto weapon = Tables().GetWeaponByid(Level5or10RewardId)) {
    InitData({{weapon->maxFragmentCount, weapon->id, RewardItemType::WeaponFagments}});
  }
}

void RewardBoxViwe::InitRewardWithWeaponAndEquipAndItem(int levelID, int maxRewardCount) {
  RewardPool pool = MakePool();
  pool.InitRewardWithWeaponAndEquipAndItem(levelID, std::min(maxRewardCount, kMaxCards), kMaxCards);
  InitData(pool.rewards());
}

void RewardBoxViwe::Start() {
  pellam::PyxExt::LogRewardBoxOpen();
  // Has to come before Open, which takes the first card from ItemList without a check.
  InitRewardItem();
  BtnNext->onClick.Add(Bind(&RewardBoxViwe::OnNextLevel));
  BtnAd->onClick.Add(Bind(&RewardBoxViwe::PlayRewardAd));
  BtnNext->object()->SetActive(false);
  BtnAd->object()->SetActive(false);
  StartTask(Open());
}

void RewardBoxViwe::OnDestroy() {
  // The action is static and would otherwise outlive this box.
  OnNextLevelAction = {};
  if (curWeapon) curWeapon->SetActive(true);
}

void RewardBoxViwe::InitRewardItem() {
  SetBoxTxt(0);
  if (!Datas.empty()) return;
  RewardPool pool;
  pool.InitRewardGold(1);
  InitData(pool.rewards());
}

void RewardBoxViwe::InitData(std::vector<RewardItemData> rewards) {
  // After the first payment the rewards can't be exchanged, since paidCount is a position in this
  // very list. An empty list leaves the present rewards in place.
  if (rewards.empty() || paidCount > 0) return;
  for (const Ref<RewardBoxItem>& card : std::exchange(ItemList, {})) Destroy(card->object());
  Datas = std::move(rewards);
  for (const RewardItemData& reward : Datas)
    ItemList.push_back(RewardBoxItem::Create(reward, Container));
}

Task RewardBoxViwe::Open() {
  PlaySound("SE_RESULT_TROPHY");
  Anim->Restart("RewardBoxViewAni");
  co_await Seconds(Anim->Length("RewardBoxViewAni"));
  // The delay runs alongside the opening, counted from the end of the first clip and not from the
  // landing of the card.
  CallAfter(kButtonDelay, Bind(&RewardBoxViwe::ShowButtons));
  co_await PlayOpenBoxAnim(RewardBoxType::Normal);
}

Task RewardBoxViwe::OpenAgain() {
  co_await Seconds(kReopenDelay);
  // Not awaited: the cards fly on their own while this task waits a fixed time. The next button
  // thus works again 4.5 seconds after the reward, however many cards there are.
  StartTask(PlayOpenBoxAnim(RewardBoxType::Ad));
  co_await Seconds(kReopenSeconds);
  SetBoxTxt(0);
  OnPurchaseClose();
  BtnNext->SetInteractable(true);
}

void RewardBoxViwe::ShowButtons() {
  const bool adsAreOpen =
      Orv::Data::PlayerProxy::instance().maxlevel() > UIManager::boxRewardAdOpenLV;
  BtnNext->object()->SetActive(true);
  // The first card needs no advertisement, so one is offered only if there is a second card to
  // win.
  BtnAd->object()->SetActive(!IsLevel5or10 && adsAreOpen && Datas.size() > 1);
}

Task RewardBoxViwe::PlayOpenBoxAnim(RewardBoxType type) {
  PlaySound("SE_OPEN_BOX");
  Anim->Restart("RewardBoxOpenAni");
  co_await Seconds(Anim->Length("RewardBoxOpenAni"));
  co_await PlayFlyAnim(type);
}

Task RewardBoxViwe::PlayFlyAnim(RewardBoxType type) {
  if (type == RewardBoxType::Normal) {
    co_await FlyFirstCard();
    co_return;
  }
  // The first card still lies in the middle, where the next one is about to land.
  MoveAside(0);
  PlaySound("SE_MISS_ROCKS");
  SetBoxTxt(std::ssize(Datas) - 1);
  for (int index = 1; index < std::ssize(Datas); ++index) {
    StartTask(FlyFurtherCard(index));
    // A card stays in the middle for 0.5 seconds and takes 0.1 to move aside, so it has left
    // before the next one starts.
    co_await Seconds(kCardInterval);
  }
}

Task RewardBoxViwe::FlyFirstCard() {
  co_await ComeOut(ItemList[0]->object(), kFirstFlightSeconds);
  // Paid on landing, before the pause, because the payment may put a weapon on the list that
  // OnPurchaseClose presents.
  GetReward(0);
  co_await Seconds(kShowSeconds);
  OnPurchaseClose();
}

Task RewardBoxViwe::FlyFurtherCard(int index) {
  // Not awaited, so the flight of 0.2 seconds is part of the 0.5 seconds of showing.
  ComeOut(ItemList[index]->object(), kFlightSeconds);
  co_await Seconds(kShowSeconds);
  co_await MoveAside(index);
  PlaySound("SE_MISS_ROCKS");
  // Counts the cards still inside: of four, the card at index 1 leaves 2, and the last leaves 0,
  // which hides the counter.
  SetBoxTxt(std::ssize(Datas) - 1 - index);
  GetReward(index);
  ItemList[index]->UpdateWeaponData(GetAppendCount(Datas, index + 1, Datas[index].Id));
}

Tween RewardBoxViwe::ComeOut(const Ref<SceneObject>& card, float seconds) {
  PlaySettleFx();
  PlaySound("UI_TURN_OUT");
  card->SetLocalPose(kInsideBox, {}, kScaleInsideBox);
  card->SetActive(true);
  Tween::Scale(card, kScaleOnShow, kFlightSeconds);
  Tween::RotateZ(card, kFlightTurn, seconds);
  // The returned tween is the upward move, so a caller that awaits it goes on when the card has
  // landed.
  return Tween::LocalMoveY(card, 0, seconds);
}

Tween RewardBoxViwe::MoveAside(int index) {
  // Cards of the same prize share a place.
  std::vector<int> ids;
  for (const RewardItemData& reward : Datas) {
    if (std::ranges::count(ids, reward.Id) == 0) ids.push_back(reward.Id);
  }
  // The ids stand in order of first appearance, and this one is sure to be found. For prizes 7, 9,
  // 7 the list is 7, 9, so the third card goes to place 0, at x -120 with a scale of 1.4, on top
  // of the first card's place.
  const size_t place = std::ranges::find(ids, Datas[index].Id) - ids.begin();
  const float scale = ScaleDic.at(ids.size() - 1);
  const Ref<SceneObject> card = ItemList[index]->object();
  Tween::Scale(card, {scale, scale, 1}, kMoveAsideSeconds);
  return Tween::LocalMoveX(card, PositDic.at(ids.size() - 1).at(place), kMoveAsideSeconds);
}

void RewardBoxViwe::PlaySettleFx() { Instantiate(Fx_Box, Fx_Box->parent())->SetActive(true); }

void RewardBoxViwe::SetBoxTxt(int count) {
  Box_OpenImg->SetActive(count > 0);
  Box_OpenTxt->SetNumber(count);
}

void RewardBoxViwe::GetReward(int index) {
  // Catches up from the last paid position: with one paid, an index of 2 pays the second and
  // third, and asking again pays nothing. The second condition keeps it within the list.
  while (paidCount <= index && paidCount < std::ssize(Datas)) {
    CreditReward(Datas[paidCount++], "weapon reward", MaxRewardWeapon);
  }
}

void RewardBoxViwe::OnPurchaseClose() {
  // Presents one weapon a call, oldest first. It is taken off the list before its panel opens, so
  // it can't be shown twice.
  if (MaxRewardWeapon.empty()) return;
  const int weaponId = MaxRewardWeapon.front();
  MaxRewardWeapon.erase(MaxRewardWeapon.begin());
  CreateObject<RewardWeaponPanel>("UnPack/ModelShowPanel")->OnInit(weaponId, Ref(this));
}

void RewardBoxViwe::PlayRewardAd() {
  if (RewardedAdRequest::IsRunning(object())) return;
  pellam::PyxExt::LogRewardBoxAdRequest();
  RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::REWARD_BOX,
                                      .spinner = BtnLoading,
                                      .label = BtnAd->object()->At("Icon"),
                                      .buttons = {BtnAd, BtnNext},
                                      .onReward = Bind(&RewardBoxViwe::AdSuccess)});
}

void RewardBoxViwe::AdSuccess() {
  // From here on all the rewards count as earned, before any further card has flown, so leaving
  // halfway still pays them.
  earnedCount = std::ssize(Datas);
  BtnNext->SetInteractable(false);
  BtnAd->object()->SetActive(false);
  Box_Open->SetActive(false);
  Box_Close->SetActive(true);
  StartTask(OpenAgain());
}

void RewardBoxViwe::OnNextLevel() {
  // Moved out first, because closing the box leads to OnDestroy, which clears the static action.
  const Action<> next = std::exchange(OnNextLevelAction, {});
  OnClose();
  next();
}

void RewardBoxViwe::OnClose() {
  // Without an advertisement earnedCount is 1 and this covers the first reward only; afterwards it
  // covers them all. It comes before StopTasks, which ends the flights that would have paid on
  // landing.
  GetReward(earnedCount - 1);
  StopTasks();
  Destroy(object());
}
