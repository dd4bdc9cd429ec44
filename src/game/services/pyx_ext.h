#pragma once

#include <string>

#include "game/services/ads/ad_types.h"

namespace pellam {

enum class PurchaseType { RemoveBanner };

// Why a battle ended.
enum class LevelResultType { None, Success, NoBullet, Attack, NoAnimal, Reset, Quit };

// Every analytics event of the game. Each function builds the event's name and parameters and hands
// them to the SDK; nothing is queued or retried here.
class PyxExt {
 public:
  enum class LoginStep { ketrovaInit, splashUI, loginBtn };
  enum class LevelUIStep {
    levelPanel,
    ClickPlay,
    levelStart,
    levelEndStar,
    awardUI,
    ClickNextLevel,
    LevelFail,
    LevelQuit,
    ClickReplay,
  };

  // A level number as five characters, which is how missions and level events name it.
  static std::string FormatLevel(int level);

  // Level flow. LogLevelEnd expects the player's highest level not to be raised yet.
  static void LogLevelStart(int levelId);
  static void LogLevelEnd(int levelId, bool success, bool hasBoss, LevelResultType result,
                          int bulletCount);
  static void LogLevel(int levelIndex);
  static void LogLevelReplay(int levelID);
  static void LogLevelQuit(int levelID);
  static void LogLevelUI(LevelUIStep step, int levelId);
  static void LogLevelLeftBullet(int level, int bullet);

  // Weapons.
  static void LogWeaponUse(int weaponId);
  static void LogWeaponPurchase(int weaponId);
  static void LogChangeWeapon(int level, int weaponID);
  static void OnWeaponPowerup(int weaponID, int count);
  static void UpdateTip(int level, bool selectUpdate);
  static void LogAd2Weapon(int weaponId, int currAdIdx, int adTotal);

  // Advertisements and their offers. The tag of LogRewardedAd is not sent.
  static void LogRewardedAd(const std::string& tag, RewardedAdType type);
  static void LogInterstitialAd(InterstitialAdType type);
  static void LogFirstDayInterstitialAd_15();
  static void LogFirstDayInterstitialAd_20();
  static void LogInterstitialAdSum_25();
  static void LogInterstitialAdSum_30();
  static void LogBannerShow();
  static void LogRemoveBannerClick();
  static void LogRemoveBanner24hours();
  static void LogRemoveBannerWatchAD();
  static void LogRemoveADSUI(const std::string& select);
  static void LogSlotMachineOpen();
  static void LogSlotMachineAdRequest();
  static void LogRewardBoxOpen();
  static void LogRewardBoxAdRequest();
  static void LogCallBossClickBtn();
  static void LogCallBossWatchAD();
  static void LogBossShow();
  static void LogBossShowDoubleAttack();
  static void LogBossRewardADOpen();
  static void OnEnterADGetGold();
  static void OnClickFreeGold(const std::string& count);
  static void OnClickAdGold(const std::string& count);
  static void OnClickFreeGoldByDay(const std::string& time, const std::string& count);
  static void OnClickADGoldByDay(const std::string& time, const std::string& count);

  static void LogInAppPurchase(const std::string& productID, PurchaseType purchaseType, float price,
                               bool success);

  // Rewards and level items.
  static void OnLottery10Unlock();
  static void OnEnterLottery10(int level);
  static void OnLottery3();
  static void OnLottery10();
  static void OnLottery();
  static void OnRandomLevelItemReward(int itemID);
  static void LogActiveLevelItem(int levelItemID, bool active);
  static void LogBuyLevelItemUI(int levelItemID);
  static void LogBuyLevelItemWatchAD(int levelItemID);
  static void LogConsumeLevelItem(int levelItemID, const std::string& reason);

  // Targets.
  static void HitVulnerability(const std::string& animalName, int levelID);
  static void HitNormal(const std::string& animalName, int levelID);
  static void Horsehoney(int level, bool isAttack);
  static void AnimalAttackDeath(int level, int targetObjectID);

  // Tasks and rating.
  static void TaskOnEnter(int levelID);
  static void TaskOnQuickJump(int taskID);
  static void TaskGetReward(int taskID, int taskType, int level);
  static void LogReview(int level, bool goahead);
  static void LogClickBtnReview(int level);

  // Login and play time.
  static void LogPlayerLogin(const std::string& version, const std::string& groupId);
  static void LogLoginStep(LoginStep step);
  static void LogFirstLogin();
  static void LogGameTime(int gameTime);
  static void LogFirstDayOnline_15();
  static void LogFirstDayOnline_20();
  static void LogSecondDayLogin();

 private:
  // Counts one newly won level in each day window, measured from the first login, that is open.
  static void LogPlayerLevel();
  static void Log1DayPlayerLevel();
  static void Log2DayPlayerLevel();
  static void Log3DayPlayerLevel();
  static void Log7DayPlayerLevel();
  static void Log02DayPlayerLevel();
  static void Log03DayPlayerLevel();
  static void Log07DayPlayerLevel();
  static void Log24HoursGameTime(int gameTime);
  static void Log48HoursGameTime(int gameTime);
  static void Log72HoursGameTime(int gameTime);
};

}  // namespace pellam
