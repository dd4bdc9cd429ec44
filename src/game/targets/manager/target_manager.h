#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/prelude.h"
#include "game/targets/manager/cached_manager.h"
#include "game/targets/manager/level_roster.h"
#include "game/targets/object/target_object.h"

class AutoRotation;
class FenceObstacleContrl;
class IBaseField;
class PlayerInfo;
class Referee;

// How a field wants its targets' shadows. Only REALTIME overrules the device.
enum class ShadowType { NONE, PLANNAR, REALTIME };

// Builds a battle's targets, keeps them by round, and answers all questions about them. Rounds
// count from 0, and one that does not exist is empty. The lists that it answers are copies.
class TargetManager : public Object, public CachedManager {
 public:
  using Targets = std::vector<Ref<TargetObject>>;

  // The values of a row's TargetType.
  enum class TargetType { Animal, Boss, Bird };

  // With a mediator, makes the manager of its battle. Without, answers the latest one, if any.
  static Ref<TargetManager> Instance(const Ref<Referee>& mediator = {});

  explicit TargetManager(const Ref<Referee>& battle);

  // Building. Bad rows are logged and skipped.
  void load(int levelID, const Ref<IBaseField>& field, ShadowType shadowType);
  // One more target, with its followers, for the round in play.
  void LoadTargetToRound(Row<pellam::TargetDataDefine> row, int levelID);
  void PostProcessTargetReborn(const Ref<TargetObject>& target);
  // Where a flight that hits nothing ends.
  float get_Max_Tractor_Z() const;

  // The battle. Each of these is empty, or 0, once it is over.
  Ref<PlayerInfo> player() const;
  int curRound() const;
  Row<pellam::LevelDefine> level() const;
  // The parent of all targets.
  Ref<SceneObject> targetRoot() const;
  // For a kill that no shot has made: its score, and the check whether it has ended the match.
  void AwardKill(int score) const;
  void CheckMatchEndSoon() const;

  // Queries. Unless they say otherwise, they count the dead too.
  Targets GetRoundTargets(int round) const { return listOf(round); }
  Targets GetAllTargets() const { return targets; }
  // The row ids of the live real targets of the round in play.
  std::vector<int> GetAllTargetID() const;
  Ref<TargetObject> foundTarget(int round, const Ref<Collider>& collider) const;
  Ref<TargetObject> FindObject(int round, int id) const;
  // Live ones that score.
  Targets foundRealTarget(int round) const;
  Targets FoundAnimalTargetNoBird(int round) const;
  Targets FoundObstacleTarget(int round) const;
  Targets FoundPromptTarget(int round) const;
  Ref<TargetObject> FindBossTarget() const;
  // The live followers of the round in play; and up to `number` live targets that could join them.
  Targets FindBossFollowTargets() const;
  Targets FindBossFollowTargets(int number, const std::vector<int>& ids) const;
  // Whether the round is cleared.
  bool checkRoundTarget(int round) const;
  // Whether a shot can pass through any of its targets.
  bool isInteractive(int round) const;
  static Ref<SceneObject> DistanceShadow();

  // Room battles. These look at all rounds up to the given one.
  Targets FoundCurRoomEnemys(int lastRound) const;
  Targets FoundCurRoomBoss(int lastRound) const;
  Targets GetRemainEnemyList(int round) const;
  int GetRemainEnemys(int round) const;
  int GetRemainBoss(int round) const;
  // Whether the round has neither a live enemy nor a projectile of one.
  bool CheckAllMonsterAndBullets(int round) const;
  // Carries the survivors of all earlier rounds into this one.
  void ResetRoundTargets(int round);
  void AddDropItem(const Ref<AutoRotation>& item) { dropItems.push_back(item); }
  void RemoveDropItem(const Ref<AutoRotation>& item);
  void PickUpItem();

  // Running a round.
  void showRoundTarget(int round);
  // Wakes the hostage ahead of the first round.
  void ActiveCoadjutress(int round);
  void RemoveTree(int round, const Ref<TargetObject>& target);
  // Only ever switches colliders on.
  void roundCollision(int round, bool enable);
  void roundInteractiveCollision(int round, bool enable);
  void StopRoundAnim(int round);
  void PauseRoundAnim(int round);
  void ChangeRoundAnimSpeed(int round, float ratio);
  void SetDestroyDelay(int round);
  // 0 pauses and 1 resumes.
  void OnPauseOrStart(int round, float pauseFactor);
  void PlayFlashAni();

  // The end of the battle.
  void DestroyAllMonster();
  static void DestroyAllBuild();
  void ClearAll();

  Ref<Referee> mediator;
  Ref<FenceObstacleContrl> fenceObstacleContrl;
  // How many followers the latest boss wants.
  int followNum = 0;
  // The depth of the farthest target, and of the nearest real one (0 without any).
  float Max_Target_Z = 0;
  float Min_Target_Z = 0;

 private:
  using Filter = std::function<bool(const TargetObject&)>;

  const Targets& listOf(int round) const;
  Targets Select(int round, const Filter& wanted) const;
  Targets SelectUpTo(int lastRound, const Filter& wanted) const;
  Ref<TargetObject> First(int round, const Filter& wanted) const;
  Targets liveTargets(int round) const;

  // target_manager_build.cpp
  static void LoadEcsPointAndAttackPointData(const pellam::LevelDefine& level);
  static void LoadObstacles(const pellam::LevelDefine& level);
  void LoadBossFollowAnimal(const pellam::TargetDataDefine& boss, TargetPlacement placement,
                            const std::vector<int>& present);
  // `lineage` holds the rows that led here, so that one which leads back to itself ends.
  void smartLoadTree(Row<pellam::TargetDataDefine> row, const TargetPlacement& placement,
                     std::vector<int> lineage = {});
  void LoadTree(Row<pellam::TargetDataDefine> row, const TargetPlacement& placement,
                const std::vector<int>& lineage);
  void LoadChildren(const Ref<TargetObject>& father, TargetPlacement placement,
                    const std::vector<int>& lineage);
  void postProcessIfLoadFinished(ShadowType shadowType);
  void LinkToNext(const Ref<TargetObject>& target);
  void sortRandomTargets();
  float GetGroundHeight() const;

  // Shots and swarms may still refer to a target that has left the lists.
  std::vector<Owned<TargetObject>> built;
  Targets targets;
  std::map<int, Targets> roundTargets;
  // Those of which only one is in play at a time.
  std::map<int, Targets> roundRandomTargets;
  size_t mCurRandomIdx = 0;
  std::vector<Ref<AutoRotation>> dropItems;
  Ref<IBaseField> mFieldEnv;
};
