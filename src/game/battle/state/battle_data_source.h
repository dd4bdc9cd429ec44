#pragma once

#include "engine/messaging/event_bus.h"

#include <array>

#include "engine/anim/animation.h"
#include "engine/render/camera.h"
#include "engine/ui/sprite.h"
#include "game/app/app.h"
#include "game/battle/port/battle_types.h"
#include "game/services/pyx_ext.h"

class PlayerInfo;
class TargetManager;
class TargetObject;

// One of the three boxes that a boss leaves.
struct BossReward {
  int rewardType = 0;
  int rewardID = 0;
  int rewardCount = 0;
};

inline constexpr EventName<int> kLevelItemRefresh{"LevelItemRefresh"};
inline constexpr EventName<bool> kLevelItemSelect{"LevelItemSelect"};

// The blackboard that a battle's parts write and its panels read. It lasts for the whole run.
class BattleDataSource : public Tarsk::SingleDataClass<BattleDataSource> {
 public:
  using HitType = ::HitType;
  using SpritePair = std::array<Asset<Sprite>, 2>;

  // Tells the open battle panels; nothing outside a battle.
  static void Send(Tarsk::GlobalConstans::UIMessageContent message);
  // Plays the default clip from its start, and answers its length.
  static float AnimationPlay(const Ref<Animation>& animation);

  // From content/sprites/UISprite.
  static Asset<Sprite> GetSprite(std::string_view name);
  static SpritePair GetBulletSpriteGroup();
  // Grey and yellow.
  static SpritePair GetCrownSprite();
  static SpritePair crownSpriteArray() { return GetCrownSprite(); }
  // The level's three or four thresholds.
  static std::vector<int> starScoreArray();

  int currentScore() const;
  void SetCurrentScore(int score);
  int curArrow() const;
  void SetCurArrow(int used);
  int remainingBulletCount() const;
  void ReplenishBulletAction();

  // A battle starts: the blackboard takes the scene's camera and marks the shot lost until it is
  // won; the form with a limit also resets the power multiplier and the level's result. The
  // battle's view opens the panels that go with it (BattlePanels).
  void OpenBattleUI(Global::Enum_ConstraintType constraintType);
  void OpenBattleUI();
  static void CloseBattleUI();

  int wave() const { return s_wave; }
  void SetWave(int wave);
  static void OnWaveChange(int wave);
  // A frisbee wave starts with its live targets, which the battle finds.
  void OnWaveInit(std::vector<Ref<TargetObject>> wave);
  void UpdateFrisbeeObjListData();

  void SetCircle(bool active, Vec3 position, float scale);
  void CreatHitUI(int value, Vec3 worldPosition, HitType type);

  void AssignBossReward();
  void ClearBossRewardData();
  // A weighted draw that skips the indexes in `excludeList` and adds its own to them.
  static int GetRandomValue(const std::vector<int>& list, const std::vector<int>& weightList,
                            std::vector<int>& excludeList);

  int goldScore = 0;
  int gunAttributeLv = 0;
  bool IsNewLevel = false;
  int activeLevelItemID = 0;
  int wantBuyLevelItemID = 0;

  // The target under the crosshair.
  std::string lookObjectName;
  std::string lookObjectScore;
  bool lookObjectIsBoss = false;

  bool circleActive = false;
  Vec3 circlePosition;
  float circleScale = 0;

  Ref<PlayerInfo> curPlayer;
  Ref<TargetManager> targetManager;
  Ref<Camera> mainCamera;
  // Bind these weakly: they outlive the battle.
  Action<> matchEnd;
  Action<> newRoundStart;
  // While set, it runs in place of the match end, and calls matchEnd when it is done.
  Action<> settlementBullet;

  std::vector<Ref<TargetObject>> frisbeeObjList;
  int residueTargetCount = 0;
  int currRoundTargetCount = 0;

  // The last hit; its position is on the screen.
  int hitUIValue = 0;
  Vec3 hitUIPosition;
  HitType hitType = HitType::Normal;

  int bossID = 0;
  std::optional<std::array<BossReward, 3>> bossRewardData;
  Action<> bossRewardEndCallback;

  pellam::LevelResultType levelResultType = pellam::LevelResultType::None;

 private:
  void TakeCameraAndMarkLost();

  int s_wave = 0;
};
