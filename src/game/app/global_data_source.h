#pragma once

#include "game/app/global.h"
#include "game/app/hook.h"
#include "game/app/singleton.h"
#include "game/services/ads/interstitial_frame.h"
#include "game/services/recording_replay.h"

// The state that the boot, the battle and the advertisements share and that is never saved. It also
// builds the user-data record, which is uploaded while the remote configuration asks for it.
class GlobalDataSource : public Tarsk::SingleDataClass<GlobalDataSource> {
 public:
  static constexpr int BossExtraRateAdd = 20;
  static constexpr int ContinueLevelMax = 5;

  static int currentLevelID() { return Global::currLevel(); }
  // The weapon type that the current level is played with.
  static int weaponType();

  const std::string& userId() const { return knownUserId; }
  // An empty id falls back on the one that was stored last.
  void SetUserId(std::string_view id);

  // 1 when a random boss comes out in this level, else 0. Each miss raises the next chance.
  int GetBossIDByRate(int bossRate);

  // What the battle has of the player for the record; zeros when there is no battle's player.
  struct BattleFigures {
    int bulletsUsed = 0;
    int score = 0;
  };
  static inline Hook<BattleFigures()> battleFigures{"GlobalDataSource::battleFigures"};

  void UploadUserData(std::string_view recordLocation) const;
  std::string BuildUserDataParam(int mainLevelIndex, std::string_view recordLocation) const;

  bool UpdateRecordLevelData = false;
  float RecordLevelDataBeginTime = 0;
  int shortTouchCount = 0;
  int longTouchCount = 0;
  std::optional<RecordingReplay> jsonCfgs;

  int bossExtraRate = 0;
  int continueLevelIndex = 0;
  bool IsRandomBossOut = false;

  int goldMultiple = 1;
  int animationEventIntParameter = 0;
  InterstitialFrame_Control::Data interstitialFrameFrameData;

 private:
  std::string knownUserId;
};
