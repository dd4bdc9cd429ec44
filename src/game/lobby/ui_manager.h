#pragma once

#include "engine/messaging/event_bus.h"

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "game/app/app.h"
#include "game/battle/state/weapon_choice.h"
#include "game/data/tables/table_data.h"
#include "game/lobby/lobby_state.h"

class PurchaseTip;

// The lobby's hub: currency that is won but not yet banked, and faces over the state that outlives
// scene changes (the offers' count-downs, the reward schedules, the tab to come back to), which the
// run owns. The one component, on the boot object, runs the count-downs and answers "ENTER_LEVEL"
// and "TIPS_OF_NOAD".
class UIManager : public Component {
 public:
  static constexpr float mFT = 5;
  static constexpr float AdRewardCountDown = 10;
  static constexpr int AdRewardCD = 180;
  static constexpr int AdRewardDollars = 500;
  static constexpr int boxRewardAdOpenLV = 13;
  static constexpr int machineGunId = 1000;
  static constexpr int defaultRifltId = WeaponChoice::defaultRifltId;
  static constexpr int defaultShotGunId = WeaponChoice::defaultShotGunId;
  static constexpr int minLevelFlag = 4;
  static constexpr int kNoTab = 5;
  static constexpr bool isHorizontalVersion = false;
  static constexpr bool isNewCrownSettle = false;
  static constexpr bool isGuideVersion = false;
  static constexpr std::array guideVersionCfg = {1, 4};

  // The weapons of each gift pack.
  static const std::map<int, std::vector<int>> giftPack;

  // Currency that has been won but is not in the profile yet. It survives a quit.
  static int TempCoins();
  static void SetTempCoins(int coins);
  static void AddTempCoins(int coins);
  static int TempDiamonds();
  static void SetTempDiamonds(int diamonds);
  static bool HasTempCurrency();
  // Moves it into the profile.
  static void HandleTempCurrency();
  static void OnClearCurrency();

  // The weapons that are won by advertisements, each with the number of them that it takes.
  static OrderedMap<int, int> RewardWeaponDic();
  static bool IsOpenAdRewardFun();
  static std::vector<int> GetAdRewardWeaponList();
  static int GetAdRewardUnlockCount(int weaponId);
  static bool IsAdRewardWeapon(int weaponId);
  static bool IsOpenAdBlock();
  static float CoolingTime() { return Offers().shop.timeLeft; }
  static void OnPlayInterstitialAd(Action<> callback);
  static void CreatAdBgPanel();

  // The machine gun that a room battle hands over: the one its lobby put in use, else the first.
  static int RoomBattleGun();

  // Rewards and draws.
  // Whether the entry draw has given the level a reward.
  static bool CheckReward(const pellam::ChallengeDataDefine& challenge);
  static bool IsNewSettleWeapon(int weaponId);
  // What a draw can still give fragments of, in catalogue order.
  static std::vector<Row<pellam::WeaponDefine>> GetLuckyDrawList();
  static std::vector<Row<pellam::MateEquipmentDefine>> GetLuckyEquipmentDrawList();
  static float GetLuckyDrawDollars();
  // Queues an item for the lobby's tips, once for each id, and only in groups that have mates.
  static void AddGetItem(int count, int itemId, int type);
  static void OnItemsGetComplete();

  // The first mate with that skill whose equipment is complete.
  static Row<pellam::GameMateDefine> GetGameMateBySkillType(int skillType);
  static void SetMateOwn(int mateId);

  // Guides.
  static bool openTargetFlash(int level);
  static bool showPrepareProgress(int level);
  static bool ExecuteGuideAni(int level);

  // Drops the follow-up that a result screen has scheduled. Every lobby navigation calls it first.
  static void CancelCurrCoroutine();
  // The weapon to put in use when the hub next opens; 0 for none.
  static int CurrUseWeapon();
  static void SetCurrUseWeapon(int weaponId);
  static std::string CurrDateTime();
  // How often the reward parachute has been shown today.
  static int RewardExhibitionCount();
  static void SetRewardExhibitionCount(int count);

  // The lobby's state, which the run owns. The weapon shop and the advanced-weapon offer start
  // their count-downs by setting `running`.
  static OfferTimers& Offers() { return LobbyState::Instance().offers; }
  static DrawRules& Draws() { return LobbyState::Instance().draws; }
  static GainedItems& Gains() { return LobbyState::Instance().gains; }
  static LobbyNavigation& Navigation() { return LobbyState::Instance().navigation; }

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  void OnEnterLevel(int stageId);
  void TipOfNoAd();

  Ref<PurchaseTip> NoEnoughCoin;
};
