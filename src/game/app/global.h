#pragma once

#include <span>

#include "engine/prelude.h"
#include "game/app/hook.h"

class DelayDisable;
class PurchaseTip;

// The boot component, which brings the application up and lives for the whole run. Its statics are
// the shelf of values and helpers that every part of the game shares.
class Global : public Component {
 public:
  enum class WeaponType { Riflt, Sniper, Shotgun, Machinegun, Bow = 20000, Crossbow = 30000 };
  enum class WeaponGrade { C, B, A, S, SS, SSS };
  enum class CurrencyType { Coin, Dollar, Diamond, RewardAdView };
  enum class GameType { Common, CS, DungeonExpedition };
  enum class RewardedItemType { WeaponItem, CurrencyItem };
  enum class MonsterType {
    Enemy,
    Lock,
    Boss,
    Box,
    Blast,
    DeathPlayAni,
    WeaponBox,
    ItemBox,
    Hornet,
    AttackFly,
    Normal,
    N2,
    Zombie,
    ZombieBoss
  };
  enum class Enum_EffectType {
    none,
    ReduceWind,
    Zoom,
    WinnerBonus,
    CheerUpBonus,
    WindBreak,
    BringTargetClose,
    Power,
    AimingSpeed,
    Max
  };
  enum class Enum_ConstraintType { Time = 1, Count };
  enum class ProBtnEnum { BTN_CANCEL, BTN_HAND, BTN_PAUSE, BTN_JUMPATTEND };
  enum class TreasureExchangeType { Star, Crown };
  enum class MateSkillType {
    UnlockCrownPlay,
    AddGoldsOutput,
    AddWindResistance,
    AddShootTimes,
    RemoveWindNextRound
  };
  enum class TreasureDropType { WeaponFragment, MateFragment };
  enum class DungonRewardType { Gold, MateFragment, WeaponFragment, TalentPoint };
  enum class LotteryRewardType { WeaponFragment, MateFragment };
  enum class GuidType { Task, BossShow };

  static constexpr int returnOfBullet = 3;
  static constexpr int physicalStandard = 5;
  static constexpr int weaponLevelUp_AdDayCount = 999;
  static constexpr int weaponLevelUp_AdInterval = 0;
  static constexpr int MaxLevel = 500;
  static constexpr int OneDaySeconds = 86400;
  static constexpr int flag = 80;
  static constexpr bool isCnVersion = false;
  static constexpr char _atlasName[] = "SpriteAtlas/MateIcon";
  static constexpr char _atlasFlagName[] = "SpriteAtlas/NationalFlag";
  static constexpr char DUNGON_WIN[] = "DUNGON_WIN";
  static constexpr char DUNGON_FAIL[] = "DUNGON_FAIL";
  static constexpr char DUNGON_QUIT[] = "DUNGON_QUIT";

  // Preference keys.
  static constexpr char timeStampChange[] = "CURR_TIMESTAMP";
  static constexpr char physicalVaule[] = "PHYSICALVAULE";
  static constexpr char firstLogin[] = "LOGIN";
  static constexpr char rewardMaxLevel[] = "REWARD_MAX_LEVEL";
  static constexpr char adRewardTime[] = "AD_REWARD_TIME";
  static constexpr char adRewardCount[] = "AD_REWARD_COUNT";
  static constexpr char adRewardWeapon[] = "AD_REWARD_WEAPON";

  static inline bool NextIsMachine = false;
  // The scene that the player came from.
  static inline std::string preScene;
  // What the entry screen drew for each level.
  static inline OrderedMap<int, int> awardDic;
  static inline Ref<SceneObject> NoEnoughCoin;

  // The level being played. Setting 0 also clears NextIsMachine.
  static int currLevel() { return currentLevel; }
  static void SetCurrLevel(int level);

  // The level from which the rating prompt may be offered.
  static int assessmentLevel();
  static void SetAssessmentLevel(int level);

  // A row of the language table in the device's language, or else in English.
  static std::string GetLanguage(int id);
  static std::string GetLanguage(int id, std::string_view normalValue);
  // 999999, but 1500K.
  static std::string CurrencyScaleConversion(int count);

  // The scene's shared pop-up about missing currency, kept in NoEnoughCoin. The lobby supplies it.
  static inline Hook<Ref<PurchaseTip>()> TipOfNoEnoughCoin{"Global::TipOfNoEnoughCoin"};

  // These two are supplied beside DelayDisable.
  // A pooled effect, which goes back to the pool when it has played.
  static inline Hook<void(std::string_view effectName, Vec3 position)> CreateEffect{
      "Global::CreateEffect"};
  // A pooled effect that plays until its owner stops it.
  static inline Hook<Ref<DelayDisable>(std::string_view effectName, bool usePool)>
      CreateMountEffect{"Global::CreateMountEffect"};

  // These never start a clip that is already playing. Of a list, the first free clip plays.
  static void SoundEffPlay(std::string_view clipName, bool loop = false);
  static void SoundEffPlay(std::span<const std::string> clipNames);
  static void SoundEffStop(std::string_view clipName);

  // The upkeep of the profile at each login.
  static void ReplacementOfmonetarySystem();
  // The lobby's schedule of the weapons that each block of ten levels gives, which the upkeep
  // hands out again.
  static inline Hook<std::vector<int>()> rewardWeaponSchedule{"Global::rewardWeaponSchedule"};
  // Takes what the battle presets from the tables, once they are in and before the start-up
  // notification.
  static inline Hook<void()> readPresets{"Global::readPresets"};
  // Gives the boot object the keeper of the stamina as the lobby scene comes.
  static inline Hook<void(const Ref<SceneObject>&)> keepStamina{"Global::keepStamina"};
  static void HandlerOldPlayerWeapon();

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  static void InitContrastTest();
  static void InitKetrova();
  void ReadFinished();
  void InitFacade();
  void Installed();
  void LoadTables(bool mayUnpackAgain);
  static void RefuseUnpacking();
  void LoadSplashPanel();
  void OnSceneChanged(const std::string& previous, const std::string& next);

  static inline int currentLevel = 0;

  float lastUpdateTime = 0;
  float lastUpdateRecordDataTime = 0;
};

namespace Constants {

enum class LevelItemType {
  None,
  GunClip,
  ScoreBag,
  DoubleGold,
  SlowDown,
  TargetDoubleScore,
  ShotgunFireRange,
  Grenade,
  Pistol
};
enum class TemporaryWeaponType { None, Grenade, Pistol };

}  // namespace Constants
