#pragma once

namespace pellam {

enum class AdState { Nil, Request, Loaded, Shown, Hide, Failure, Close };

// Where an interstitial is shown.
enum class InterstitialAdType { LEVEL_END, LEVEL_BEGIN };

// What a rewarded advertisement is watched for. Analytics reports the name.
enum class RewardedAdType {
  REWARD_BOX,
  SLOT_MACHINE,
  AD_2_WEAPON,
  BAG,
  STORE,
  CHAPTER_CD_PARACHUTE,
  REVIVE,
  HP,
  UnlimitFirePower,
  DungeonBullet,
  Lottry10AD,
  Lottry3AD,
  Ranking_Power,
  DoubleReward,
  Dungeon_Power,
  GetGold,
  DungonPower,
  DungonBullets,
  MainGetGold,
  CS_RELIVE,
  CS_DOUBLE_GOLD,
  CS_LEVELUP,
  Roller,
  BossRewardAD,
  CallBoss,
  RemoveBanner,
  DoubleAttackBoss,
  IN_BATTLE,
  BuyLevelItem,
};

}  // namespace pellam
