/*
 * Holds the tags, messages, tuning numbers and resource names that let panels, battle and services
 * refer to the same things without repeating literals. A caller turns a UITag or PrefabTag into a
 * template path through the two path functions, while the other paths here are used directly or
 * filled in first. The constants are inline, so the program holds one copy of each however many
 * sources include them. Nothing here changes at run time.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The constants that the panel kit and the game share.
namespace Tarsk::GlobalConstans {

// The panels and panel parts of the battle.
enum class UITag : int16_t {
  // The values count up from 0 and serve as row numbers in the template table. A tag inserted in
  // the middle shifts each later one, so its row must go in at the same place; the check beside
  // the table refuses to build otherwise.
  Splash,
  Loading,
  ShootQuit,
  GameQuit,
  RewardItem,
  Roller,
  Main,
  Statement,
  SwitchWeaponItem,
  SwitchWeapon,
  BattleTip,
  MaskBG,
  Stars,
  Crown,
  GoldGet,
  BattleNormal,
  BattleTimer,
  BulletItem,
  ReplenishBullet,
  GunAdPanel,
  WeaponStrengthenPanel,
  ModelShow,
  BattleReward,
  progressCell,
  FrisbeeUI,
  FrisbeeItem,
  EnterArrow,
  Evaluate,
  GoldUIItem,
  TextUI,
  StatementTimer,
  TipUI,
  GuideHand,
  IconButton,
  RecommendWeaponUpgrade,
  HitUIItem,
  DangerArrow,
  AnimalInformationUI,
  SettleBossReward,
  BossWaring,
  BossShow,
  BossCall,
  BuyLevelItem,
  // Its value is 43, which is why the template table has 44 rows. A tag placed after it has no
  // path until the table grows as well.
  EnterArrow_Boss
};

// What the panel kit broadcasts to its open controllers.
enum class UIMessageContent : int16_t {
  // This is the value 0, so a zeroed message reads as LoadingAssetOver; there is no value that
  // means "no message".
  LoadingAssetOver,
  UpdateLoadingProgress,
  OpenTitleUseShow,
  OpenTitleHpShow,
  OpenTitleGoldShow,
  OpenMainButton,
  AutoUpdateMaskBGColor,
  UpdateBattleScore,
  UpdateBattleButtle,
  OpenCancelBtn,
  CloseCancelBtn,
  UpdateGoldShow,
  UpdateBattleTimer,
  InitFrisbeeData,
  UpdateFrisbeeData,
  ShowWaveUI,
  AddGoldUI,
  OpenTimerAnimation,
  OpenEndTimerAnimation,
  GunAttributeFlyUI,
  UpdateTimerGoldUI,
  AnimationEventProgress,
  UpdateShowRewardWeaponToArrow,
  ResetShowRewardWeapon,
  OpenWeaponStrength,
  ShowSwitchWeaponBtn,
  UpdateObjectName,
  UpdateShowCircle,
  AddHitUI,
  UpdateShowDANGER,
  AnimalInformationShow,
  UpdateBossReward,
  OpenDANGERActive,
  CloseDANGERActive
};

// The spelling of these names is data: PrefabPathDic puts the name itself into the path. Renaming
// one here also means renaming the template, unlike a UITag, whose path is written out in a table.
enum class PrefabTag : int16_t { gun_shengji_shanguang, CelebrationsFXCrown, CelebrationsFX };

// A weapon that is paid for by watching advertisements.
struct ADRewardDataStruct {
  int weaponID;
  // The type limits the count to 255.
  uint8_t needCount;
};

// The template paths of the tags.
std::string uiPathDic(UITag tag);
std::string PrefabPathDic(PrefabTag tag);

// Whether the current level shows weak spots.
bool HasVulnerability();
// The first level that has a boss.
int bossOpenLevel();

// The array takes its length from its entries, so a further weapon needs no count changed. Each
// entry must name its type, because the element type can't be deduced from bare braces.
inline constexpr std::array AdRewardDataArray = {ADRewardDataStruct{31, 5}};
// The ids have gaps, such as 10003 and 10008 to 10010, so test for membership and not for a range.
inline constexpr std::array LieDownAnimalIDs = {10000, 10001, 10002, 10004, 10005,
                                                10006, 10007, 10011, 10012, 10020};
inline constexpr std::array EvaluatePopUplevels = {7, 25, 50, 100};

// The user-data record.
inline constexpr char StringSplite2 = '#';
// UploadUserData fills in the UTC time, the country and the user id, in that order. A time T,
// country DE and id u1 give "all/T_DE_UserData_u1.zip".
inline constexpr char UserDataNameReg[] = "all/{0}_{1}_UserData_{2}.zip";
inline constexpr char recordWin[] = "Win";
inline constexpr char recordFail[] = "Fail";
inline constexpr char recordBattle[] = "Battle";

// The levels at which features open.
inline constexpr float openItemLevel = 7;
inline constexpr int OpenRecommendlevel = 20;
inline constexpr int PopOpenLevel = 10;
// The level itself is included: HasVulnerability compares with >=, so weak spots show from level 6
// on even while the limit is active.
inline constexpr int OpenVulnerabilityLevel = 6;

// Shots.
inline constexpr float RunGlobalPowerDirectionOffsetX = 0.15f;
inline constexpr float ShootMissBulletSpeed = 2000;
inline constexpr float ShootTargetBulletSpeed = 100;
inline constexpr float CloseShootRange = 50;
// Arithmetic widens this to int, so 30 * BulletValue is 300; stored back into a uint8_t, the same
// product would wrap to 44.
inline constexpr uint8_t BulletValue = 10;
inline constexpr float BulletUniformSpeedRatio = 0.2f;
inline constexpr float BulletaccelerateTimeRatio = 0.6f;
inline constexpr float ArrowRotateSpeed = 0.2f;

// Tags and layers.
inline constexpr char AnimalTag[] = "target";
// Three layers are given by number and the two below by name, so a change to the layers has to be
// carried over here in both forms.
inline constexpr int GroundLayer = 14;
inline constexpr int WaterLayer = 27;
inline constexpr int VisceraLayer = 28;
inline constexpr char LayerJvJiao[] = "JvJiao";
inline constexpr char LayerWall[] = "Wall";

// Templates.
inline constexpr char BattleRewardCameraPrefab[] = "NEW_Prefabs/UIObjectCamera";
// This is a pattern and not yet a path: {0} has to be filled in through Format first. The same
// goes for the next one.
inline constexpr char BattleRewardGunPath[] = "Weapon/WeaponAward/{0}";
inline constexpr char WeaponUpgradeGunPath[] = "Weapon/WeaponPrefabBackpack/{0}";
inline constexpr char SplashPrefabPath[] = "NEW_Prefabs/LoadingPanel_EN";
// The template table uses this constant for UITag::GuideHand, so a change here also moves what
// uiPathDic answers for that tag.
inline constexpr char SplashFingerGuidePath[] = "NEW_Prefabs/FingerGuide";
inline constexpr char bloodLoadPath[] = "Prefabs/Effect/Blood_01";
// The two parts are joined with nothing between them: "Hit" and "01" give "Prefabs/Effect/Hit01".
inline constexpr char effectPrefix[] = "Prefabs/Effect/{0}{1}";

// Advertisements.
inline constexpr int adGiveGold = 500;
inline constexpr char noADTip[] = "PLEASE RETRY IT LATER";
inline constexpr float waitRewardADTime = 3;
inline constexpr float interstitialAdSpace = 60;

// Bosses.
inline constexpr float bossRewardDollarMult01 = 2;
inline constexpr float bossRewardDollarMult02 = 3;
inline constexpr int bossCanAttackNeedMult = 2;
inline constexpr int bossShowProbability = 30;

// The interface.
inline constexpr float noEvaluateBtnOffsetY = 100;
inline constexpr float LoadingDuring = 4;
inline constexpr float CircleUIDiameter = 83;
// With the height this makes 1,048,576 pixels. Doubling both sides takes four times the memory.
inline constexpr int renderTextureWidth = 1024;
inline constexpr int renderTextureHeight = 1024;
inline constexpr int DANGERDuration = 3;
inline constexpr char DefaultEnterAnimationClipName[] = "PanelEnter";
inline constexpr char DefaultExitAnimationClipName[] = "";
inline constexpr char BattleNormalPanelAppearAni[] = "BattleNormalPanelAppearAni";
inline constexpr char BattleNormalPanelExitAni[] = "BattleNormalPanelExitAni";
inline constexpr char BattleNormalCrownAni[] = "BattleNormalCrownAni";

// Sound clips.
inline constexpr char SE_CHANGEWEAPON[] = "SE_CHANGEWEAPON";
inline constexpr char SE_LIPAO[] = "SE_LIPAO";
inline constexpr char SE_ROLL[] = "SE_ROLL";
inline constexpr char SE_ROLL_STOP[] = "SE_ROLL_STOP";
inline constexpr char SE_PITH_ON[] = "SE_PITH_ON";
inline constexpr char SE_RESULT_WIN[] = "SE_RESULT_WIN";
inline constexpr char SE_SCORE_SHOW[] = "SE_SCORE_SHOW";
inline constexpr char SE_STAR[] = "SE_STAR";
inline constexpr char SE_SETTLE_START[] = "SE_SETTLE_START";
inline constexpr char SE_GAUGE[] = "SE_GAUGE";
inline constexpr char SE_TYPEWRITEING[] = "SE_TYPEWRITEING";
inline constexpr char SE_RESULT_TROPHY[] = "SE_RESULT_TROPHY";
inline constexpr char SE_BINGOBOARD[] = "SE_BINGOBOARD";
inline constexpr char UI_BUTTON[] = "UI_BUTTON";
inline constexpr char SE_GETCURRENCY[] = "SE_GETCURRENCY";
inline constexpr char SE_OPEN_BOX[] = "SE_OPEN_BOX";
inline constexpr char UI_TURN_OUT[] = "UI_TURN_OUT";
inline constexpr char UI_TIMERACE_ENTRYFEE[] = "UI_TIMERACE_ENTRYFEE";
inline constexpr char wep_insert_bul[] = "wep_insert_bul";
inline constexpr char gun_S686_open[] = "gun_S686_open";
inline constexpr char gun_S686_close[] = "gun_S686_close";
inline constexpr char clip_sidefront[] = "clip_sidefront";
inline constexpr char SE_READY[] = "SE_READY";
inline constexpr char SE_GOLDMEDALCLEAR[] = "SE_GOLDMEDALCLEAR";
inline constexpr char UI_LEVELUP[] = "UI_LEVELUP";
inline constexpr char UI_STAGE_INFO[] = "UI_STAGE_INFO";
inline constexpr char SE_CLASSIC_RESULT_WIN[] = "SE_CLASSIC_RESULT_WIN";
inline constexpr char SE_RESULT_LOSE[] = "SE_RESULT_LOSE";
inline constexpr char SE_MISS_ROCKS[] = "SE_MISS_ROCKS";
inline constexpr char enemy_slide_07s_05[] = "enemy_slide_07s_05";
inline constexpr char SE_MISSION_BRONZE[] = "SE_MISSION_BRONZE";
inline constexpr char SE_MISSGRASS[] = "SE_MISSGRASS";
inline constexpr char SE_MISS_WOOD[] = "SE_MISS_WOOD";
inline constexpr char SE_MISS_WALL[] = "SE_MISS_WALL";
inline constexpr char VO_X10POINT_00[] = "VO_X10POINT_00";
inline constexpr char VO_X10POINT_01[] = "VO_X10POINT_01";
inline constexpr char VO_X10POINT_02[] = "VO_X10POINT_02";
inline constexpr char VO_X10POINT_03[] = "VO_X10POINT_03";
inline constexpr char VO_X10POINT_04[] = "VO_X10POINT_04";
inline constexpr char SE_WARNING[] = "SE_WARNING";
inline constexpr char SE_GAMEOVER[] = "SE_GAMEOVER";
inline constexpr char SE_BINGOLINE[] = "SE_BINGOLINE";
inline constexpr char SE_READYBREATH[] = "SE_READYBREATH";
inline constexpr char SE_SHOOT1[] = "SE_SHOOT1";
inline constexpr char SE_SHOOT2[] = "SE_SHOOT2";
inline constexpr char SE_SHOOT3[] = "SE_SHOOT3";
inline constexpr char SE_TITLE[] = "SE_TITLE";
inline constexpr char UI_WIND_CHANGE[] = "UI_WIND_CHANGE";
inline constexpr char SE_HEART_BROKEN[] = "SE_HEART_BROKEN";
inline constexpr char SE_OPEN_DOOR_LAND[] = "SE_OPEN_DOOR_LAND";
inline constexpr char alert[] = "alert";
inline constexpr char Loud_Beepy_Alarm[] = "Loud_Beepy_Alarm";
inline constexpr char NSV_PLR_Die[] = "NSV_PLR_Die";
inline constexpr char BGM_LOBBY[] = "BGM_LOBBY";
inline constexpr char AMB_DESERT[] = "AMB_DESERT";
inline constexpr char AMB_HARBOR[] = "AMB_HARBOR";
inline constexpr char AMB_GARAGE[] = "AMB_GARAGE";
inline constexpr char AMB_FACTORY[] = "AMB_FACTORY";
inline constexpr char Amb_Canyon[] = "Amb_Canyon";
inline constexpr char Amb_Forestmap[] = "Amb_Forestmap";
inline constexpr char Amb_Icemap[] = "Amb_Icemap";
inline constexpr char Amb_Grassmap[] = "Amb_Grassmap";

}  // namespace Tarsk::GlobalConstans
