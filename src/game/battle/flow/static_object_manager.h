#pragma once

#include "engine/prelude.h"
#include "game/app/global.h"
#include "game/battle/state/battle_stage.h"
#include "game/data/local/battle_parameters.h"
#include "game/data/tables/data_manager.h"

// The one way into a level. It keeps the battle's objects that outlive its scene on the run's
// stage.
class StaticObjectManager {
 public:
  using CacheStatus = BattleStage::CacheStatus;
  enum class LoadMethod { Prefab, BakedScene, AssetBundle };

  static BattleStage& Stage() { return BattleStage::Current(); }

  // Call PlayerProxy::create first. A level that cannot be loaded is logged and ends in the lobby.
  static void LoadBattleField(int levelId, GameType gameType = GameType::TargetPractice);
  static Task LoadFieldBeforeJumpScene(LoadMethod loadMethod, std::string shapeRscName,
                                       int weaponID, Global::WeaponType weaponType,
                                       Row<pellam::LevelDefine> curLevel);
  // The same for the developers' level starter, which names the weapon's model; the weapon in use
  // for the type is the one put in the hands.
  static Task LoadFieldBeforeJumpSceneForEditor(LoadMethod loadMethod, std::string shapeRscName,
                                                std::string weaponSrc,
                                                Global::WeaponType weaponType,
                                                Row<pellam::LevelDefine> curLevel);
  static Task PreLoadField(LoadMethod method, std::string shootSceneName);
  // Between LoadBattleField and the battle's start.
  static bool isLoading() { return State().loading; }
  // For a battle whose set-up has failed.
  static void AbandonBattle();

  // Replaces the weapon in the player's hands. Start it on any component that outlives the swap.
  static Task SwapWeapon(int weaponId, bool isRewardWeapon, bool showGunPower,
                         Action<bool> callback);

  // Parks arm and bow before a battle is left.
  static void safeReuse();
  static void safeFree();
  static void CanAllowSceneActivation();

 private:
  static Task LoadLevel(int levelId, GameType gameType);
  static Task LoadOrAbandon(Task load);
  static Task LoadFieldAndRig(LoadMethod loadMethod, std::string shapeRscName,
                              std::string weaponSrc, int weaponID, Global::WeaponType weaponType,
                              Row<pellam::LevelDefine> curLevel);

  // What the load of a level keeps while it runs and, for a scene field, after it.
  struct LoadState : Singleton<LoadState> {
    std::optional<SceneLoad> loadScene;
    std::string preSceneName;
    bool loading = false;
  };
  static LoadState& State() { return LoadState::Instance(); }
};
