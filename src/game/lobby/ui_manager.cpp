/*
 * Keeps won currency and daily counts in Prefs until they are banked or outdated, and decides
 * which weapons and equipment the lobby may offer. Hooks installed during static initialization
 * let the splash view, Global and the gift pack panel reach this code. The component subscribes to
 * its events in OnCreate, fills the schedule and the timers in Start and ticks the timers in
 * Update. The remaining methods are static and work on Prefs, the profile, the tables and
 * LobbyState, so they need no instance.
 */
#include "game/lobby/ui_manager.h"
#include "game/services/ads/rewarded_ad_request.h"

#include <algorithm>

#include "engine/messaging/event_bus.h"
#include "engine/system/prefs.h"
#include "engine/system/wall_clock.h"
#include "game/app/app.h"
#include "game/app/boot/splash_view.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/purchase_tip.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/services/ads/interstitial_enter_panel.h"
#include "game/services/contrast_test.h"
#include "game/services/store/ad_block_panel.h"

using Orv::Data::PlayerProxy;
using pellam::ContrastTest;

namespace {

// These names address values already saved on the device; a renamed key would read as 0 or empty.
constexpr const char* kTempCoinsKey = "TEMP_COINS";
constexpr const char* kTempDiamondsKey = "TEMP_DIAMONDS";
constexpr const char* kArmedWeaponKey = "ARMED_WEAPON";
constexpr const char* kDateKey = "CURRDATATIME";

constexpr int kDefaultArm = 1;
constexpr int kDefaultEquipment = 100;
constexpr float kBannerHeight = 90;
// Each of these limits is inclusive: gift packs open at level 8, and flashing stops after level
// 10.
constexpr int kLastLevelWithoutGiftPacks = 7;
constexpr int kLastFlashingLevel = 10;
constexpr int kLastPrepareProgressLevel = 3;
// One more than the highest block in the sparse schedule below, 47, because blocks count from 0.
constexpr int kScheduleBlocks = 48;

int MaxLevel() { return PlayerProxy::instance().maxlevel(); }

bool Holds(const auto& list, int value) { return std::ranges::find(list, value) != list.end(); }

// The count of a day is kept under that day's midnight, as the clock writes it: "MM/dd/yyyy
// 00:00:00".
bool IsDayKey(std::string_view key) {
  // A '0' in the shape stands for any digit; every other character must match exactly.
  constexpr std::string_view kShape = "00/00/0000 00:00:00";
  if (key.size() != kShape.size()) return false;
  for (size_t at = 0; at < key.size(); ++at) {
    const bool digit = key[at] >= '0' && key[at] <= '9';
    if (kShape[at] == '0' ? !digit : key[at] != kShape[at]) return false;
  }
  // The loop accepts any digits in the time part, so 12:30:45 gets this far and is turned down
  // here.
  return key.ends_with(" 00:00:00");
}

// Only today's count is ever read again.
void ForgetOtherDays(const std::string& today) {
  Prefs::RemoveWhere([&](std::string_view key) { return IsDayKey(key) && key != today; });
}

// The first read also writes a 0, so the key exists afterwards.
int ReadOrCreate(const std::string& key) {
  if (!Prefs::Has(key)) Prefs::SetInt(key, 0);
  return Prefs::GetInt(key);
}

// The first group that applies decides. Three groups get a dense list; the last gets 48 blocks of
// which most hold 0, meaning that no weapon was placed there: block 0 holds 11, block 3 holds 2,
// and block 2 holds 0.
std::vector<int> WeaponRewardSchedule() {
  if (ContrastTest::weaponAwardIn10_100()) return {14, 27, 7, 16, 2, 28, 22, 25, 37};
  if (ContrastTest::weaponAwardIn10_50()) return {14, 27, 7, 16};
  if (!ContrastTest::weaponAwardIn10_480()) return {11, 14, 16, 2, 28, 22};

  std::map<int, int> weaponByBlock = {{0, 11},  {3, 2},   {7, 25},  {9, 17},  {11, 22},
                                      {13, 24}, {15, 21}, {18, 29}, {21, 33}, {24, 34},
                                      {27, 36}, {32, 30}, {37, 26}, {42, 39}, {47, 38}};
  // Blocks 1 and 5 are free in the map above. That matters, because insert would not replace an
  // entry.
  if (!ContrastTest::IsOpenTask()) weaponByBlock.insert({{1, 7}, {5, 16}});
  std::vector<int> schedule(kScheduleBlocks);
  // A block beyond the schedule's size throws here instead of writing past the end.
  for (const auto& [block, weapon] : weaponByBlock) schedule.at(block) = weapon;
  return schedule;
}

template <class Record>
std::vector<Row<Record>> InCatalogueOrder(const pellam::Table<Record>& table, auto isWanted) {
  std::vector<Row<Record>> rows;
  for (const Record& record : table) {
    if (isWanted(record)) rows.emplace_back(record);
  }
  // The sort is not stable, so rows with equal orderNum may come out in any order.
  std::ranges::sort(rows, {}, [](const Row<Record>& row) { return row->orderNum; });
  return rows;
}

// An id without a table row counts as incomplete. The limit is maxFragmentCount, whereas the
// equipment draw stops at rewardFragmentCount.
bool IsEquipmentComplete(int equipmentId) {
  const auto equipment = Tables().GetMateEquipmentByID(equipmentId);
  return equipment && Profile().GetEquipmentFragments(equipmentId) >= equipment->maxFragmentCount;
}

}  // namespace

REGISTER_COMPONENT(UIManager);

[[maybe_unused]] static const bool kBanksAtLogin =
    SplashView::bankTempCurrency.Install(&UIManager::HandleTempCurrency);
// The list is read at the time of the call, so the hook sees what Start has stored.
[[maybe_unused]] static const bool kSchedulesRewardWeapons =
    Global::rewardWeaponSchedule.Install([] { return UIManager::Draws().rewardWeaponList; });
[[maybe_unused]] static const bool kFillsGiftPacks =
    AdBlockPanel::giftPackWeapons.Install([](int packId) {
      // An unknown pack gives an empty list.
      const auto pack = UIManager::giftPack.find(packId);
      return pack == UIManager::giftPack.end() ? std::vector<int>() : pack->second;
    });

const std::map<int, std::vector<int>> UIManager::giftPack = {
    {1, {33, 28}},
    {2, {21, 34, 26, 29, 30, 39}},
    {3, {31, 17, 36, 38, 14, 27, 7, 28, 22, 25, 37, 32, 21, 33, 34, 30, 29, 26, 39, 24}},
};

void UIManager::OnCreate() {
  EventBus::AddPermanent<int>(kEnterLevel, Bind(&UIManager::OnEnterLevel));
  // Room battles are entered by their own panel, so this one needs no listener here.
  EventBus::MarkPermanent(kEnterLevelCS);
  EventBus::AddPermanent<>(kTipsOfNoAd, Bind(&UIManager::TipOfNoAd));
}

// Both timers start at their full length. CurrDateTime clears old counts only when the stored date
// changes, so the explicit call also clears them on a start within the same day.
void UIManager::Start() {
  Draws().rewardWeaponList = WeaponRewardSchedule();
  for (OfferCountDown* countDown : {&Offers().shop, &Offers().advancedWeapon})
    countDown->timeLeft = countDown->length;
  ForgetOtherDays(CurrDateTime());
}

void UIManager::Update() {
  Offers().shop.Tick(Time::delta());
  Offers().advancedWeapon.Tick(Time::delta());
}

void UIManager::OnEnterLevel(int stageId) {
  if (PrventMultipleCall::entry()) return;
  // The chosen stage and loadout are handed over before the battlefield starts to load.
  PlayerProxy::instance().create(kDefaultArm, kDefaultEquipment, kDefaultEquipment,
                                 kDefaultEquipment, stageId, Hand::RightHand, GameMode::Play,
                                 GameType::TargetPractice, /*isRankLv=*/false,
                                 /*dungonCellIndex=*/0);
  FadeOutMusic();
  StaticObjectManager::LoadBattleField(stageId);
}

void UIManager::TipOfNoAd() {
  // The tip is built on first use and then reused.
  if (!NoEnoughCoin) NoEnoughCoin = CreateObject<PurchaseTip>("UnPack/TipPurchase");
  NoEnoughCoin->TipsOfNoAd();
}

int UIManager::TempCoins() { return ReadOrCreate(kTempCoinsKey); }

// The coins of a won battle land in the same change as its level, so a kill keeps both or neither.
void UIManager::SetTempCoins(int coins) {
  PlayerProxy::instance().StoreWin();
  Prefs::SetInt(kTempCoinsKey, coins);
}

void UIManager::AddTempCoins(int coins) { SetTempCoins(pellam::data::Sum(TempCoins(), coins)); }

int UIManager::TempDiamonds() { return ReadOrCreate(kTempDiamondsKey); }

void UIManager::SetTempDiamonds(int diamonds) {
  // As with the coins, the win is stored first.
  PlayerProxy::instance().StoreWin();
  Prefs::SetInt(kTempDiamondsKey, diamonds);
}

bool UIManager::HasTempCurrency() { return TempCoins() != 0 || TempDiamonds() != 0; }

// Banks both currencies in one profile change. With 120 coins and 3 diamonds waiting, the profile
// gains both and the two keys go back to 0; with nothing waiting, the profile is left alone.
void UIManager::HandleTempCurrency() {
  if (!HasTempCurrency()) return;
  Profile().Change([](pellam::Player& profile) {
    profile.ChangeDollars(TempCoins(), "handle temp currency");
    profile.ChangeDiamonds(TempDiamonds());
  });
  // Clearing has to come last, since the change above reads the amounts from Prefs.
  OnClearCurrency();
}

void UIManager::OnClearCurrency() {
  SetTempDiamonds(0);
  SetTempCoins(0);
}

OrderedMap<int, int> UIManager::RewardWeaponDic() {
  if (ContrastTest::IsWeaponLevelUp()) return {{34, 5}};
  return {{31, 5}, {17, 8}, {36, 10}, {38, 15}};
}

bool UIManager::IsOpenAdRewardFun() { return !GetAdRewardWeaponList().empty(); }

// Drops the weapons the player owns: with 17 owned, 31, 36 and 38 remain. An empty result closes
// the whole feature through IsOpenAdRewardFun.
std::vector<int> UIManager::GetAdRewardWeaponList() {
  std::vector<int> weapons = RewardWeaponDic().keys();
  std::erase_if(weapons, [](int weaponId) { return Profile().IsWeaponOwn(weaponId); });
  return weapons;
}

int UIManager::GetAdRewardUnlockCount(int weaponId) { return RewardWeaponDic().ValueOr(weaponId); }

// Ownership of this one weapon is not checked. An owned 31 still answers true while 38 is missing,
// and all answer false once the last one is owned.
bool UIManager::IsAdRewardWeapon(int weaponId) {
  return RewardWeaponDic().contains(weaponId) && IsOpenAdRewardFun();
}

bool UIManager::IsOpenAdBlock() { return MaxLevel() > kLastLevelWithoutGiftPacks; }

void UIManager::OnPlayInterstitialAd(Action<> callback) {
  // A reference into LobbyState, so the panel assigned below is kept there and later calls find
  // it. It is created inactive and persisted across scenes.
  Ref<InterstitialEnterPanel>& adEnterPanel = LobbyState::Instance().adPanels.adEnterPanel;
  if (!adEnterPanel) {
    adEnterPanel = CreateObject<InterstitialEnterPanel>("UnPack/InterstitialEnterTip");
    adEnterPanel->node->SetActive(false);
    Scenes::Persist(adEnterPanel->object());
  }
  adEnterPanel->OnInterstitialEnter(std::move(callback));
}

void UIManager::CreatAdBgPanel() {
  if (!ContrastTest::persistentBanner) return;
  Ref<AdExhibitionUI>& adExhibitionUI = LobbyState::Instance().adPanels.adExhibitionUI;
  adExhibitionUI = CreateObject<AdExhibitionUI>("Unpack/AdExhibitionUI");
  adExhibitionUI->OnShowBanner(kBannerHeight);
  Scenes::Persist(adExhibitionUI->object());
}

int UIManager::RoomBattleGun() {
  const int inUse = Profile().GetWeaponInUseCS();
  const auto gun = Tables().GetWeaponByid(inUse);
  // The row is tested first because the weapon in use may have none. Any weapon that is not a
  // common machine gun falls back to machineGunId.
  const bool shown = gun && gun->isCommon > 0 &&
                     gun->weaponType == static_cast<int>(Global::WeaponType::Machinegun);
  return shown ? inUse : machineGunId;
}

bool UIManager::IsNewSettleWeapon(int weaponId) { return Draws().IsScheduled(weaponId); }

// Leaves out weapons that are won by advertisements or by the schedule, so the draw does not hand
// out their fragments. With a rewardFragmentCount of 20, a weapon is still listed at 19 fragments
// and gone at 20.
std::vector<Row<pellam::WeaponDefine>> UIManager::GetLuckyDrawList() {
  return InCatalogueOrder(Tables().Weapon, [](const pellam::WeaponDefine& weapon) {
    return weapon.isCommon >= 1 && Profile().IsWeaponInactive(weapon.id) &&
           weapon.rewardFragmentCount > 0 &&
           Profile().GetFragmentCounts(weapon.id) < weapon.rewardFragmentCount &&
           !IsAdRewardWeapon(weapon.id) && !IsNewSettleWeapon(weapon.id);
  });
}

std::vector<Row<pellam::MateEquipmentDefine>> UIManager::GetLuckyEquipmentDrawList() {
  return InCatalogueOrder(Tables().MateEquipment, [](const pellam::MateEquipmentDefine& equipment) {
    return equipment.rewardFragmentCount > 0 &&
           Profile().GetEquipmentFragments(equipment.ID) < equipment.rewardFragmentCount;
  });
}

bool UIManager::CheckReward(const pellam::ChallengeDataDefine& challenge) {
  return RewardRandomInfo::CheckReward(challenge.ID) != LotteryResults::RewardNone;
}

// The sum of the coins for all three stars of the highest level reached, or 0 if that level has no
// row.
float UIManager::GetLuckyDrawDollars() {
  const auto level = Tables().GetLevelByID(MaxLevel());
  return level ? static_cast<float>(level->coinsStar1 + level->coinsStar2 + level->coinsStar3) : 0;
}

void UIManager::AddGetItem(int count, int itemId, int type) {
  if (ContrastTest::AddGameMate())
    Gains().UIGetItems.emplace(itemId, UIGetItem{.count = count, .itemId = itemId, .type = type});
}

// The callback is taken out before it runs, so it can set a successor and a second call does not
// repeat it.
void UIManager::OnItemsGetComplete() { std::exchange(Gains().OnItemGetComplete, {})(); }

Row<pellam::GameMateDefine> UIManager::GetGameMateBySkillType(int skillType) {
  if (!ContrastTest::AddGameMate()) return nullptr;
  for (const pellam::GameMateDefine& mate : Tables().GameMate) {
    // A mate without any equipment passes, as all_of is true for an empty list. No match gives a
    // null row.
    if (mate.mateSkillType == skillType &&
        std::ranges::all_of(mate.equipments, IsEquipmentComplete))
      return mate;
  }
  return nullptr;
}

void UIManager::SetMateOwn(int mateId) {
  // The early return keeps the player's current selection when the mate is already owned.
  if (Profile().MateState(mateId) == pellam::MateState::MateOwn) return;
  Profile().SetMateState(mateId, pellam::MateState::MateOwn);
  Profile().SetCurMateSelect(mateId);
}

// isGuideVersion gates this and the next two checks; while it is false they answer false for every
// level.
bool UIManager::openTargetFlash(int level) { return isGuideVersion && level <= kLastFlashingLevel; }

bool UIManager::showPrepareProgress(int level) {
  return isGuideVersion && level <= kLastPrepareProgressLevel;
}

// Wants a listed level that has not been reached and whose guide is not recorded in the profile:
// level 4 qualifies at a highest level of 3, but not at 4.
bool UIManager::ExecuteGuideAni(int level) {
  return isGuideVersion && Holds(guideVersionCfg, level) && MaxLevel() < level &&
         !Holds(Profile().guideLVs(), level);
}

void UIManager::CancelCurrCoroutine() {
  // The stored handle is emptied in the same step, so it is not cancelled a second time.
  pellam::Game::CancelCall(std::exchange(Navigation().cor, {}));
}

int UIManager::CurrUseWeapon() { return ReadOrCreate(kArmedWeaponKey); }

void UIManager::SetCurrUseWeapon(int weaponId) { Prefs::SetInt(kArmedWeaponKey, weaponId); }

// Reading the date has a side effect: the first call on a new day removes the counts of other days
// and stores the new date. The date's own key does not have the shape of a day and so survives the
// removal.
std::string UIManager::CurrDateTime() {
  std::string today = WallClock::Today().ToString();
  if (Prefs::GetString(kDateKey) != today) {
    ForgetOtherDays(today);
    Prefs::SetString(kDateKey, today);
  }
  return today;
}

// The date is the key, so each new day starts from 0.
int UIManager::RewardExhibitionCount() { return ReadOrCreate(CurrDateTime()); }

void UIManager::SetRewardExhibitionCount(int count) { Prefs::SetInt(CurrDateTime(), count); }
