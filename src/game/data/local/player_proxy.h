#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/ordered_map.h"
#include "game/data/local/battle_parameters.h"
#include "game/data/local/local_user.h"

namespace Orv::Data {

// Carries a battle's parameters in and its result out, and keeps the local user record: the highest
// level, each level's medal and the sound setting. Main thread only.
class PlayerProxy {
 public:
  // The data core's proxy.
  static PlayerProxy& instance();

  explicit PlayerProxy(const LocalIOManager& store);

  // Sets the parameters of the next battle.
  void create(int arm, int bow, int crosshair, int arrow, int field, Hand whichhand, GameMode gmode,
              GameType gType, bool isRankLv, int dungonCellIndex);
  PlayerParameter param() const { return _param; }
  Hand curHand() const { return _param.hand; }

  PlayerShootParam shootParam() const { return _sParam; }
  void SetShootParam(PlayerShootParam result) { _sParam = std::move(result); }

  // Consumes the waiting result. A win raises the highest level and the medal, and saves them.
  void changeParam(GameType type);
  // Saves the waiting result's win ahead of changeParam, so that it lands in the same change as
  // the coins that it pays: a kill then keeps both or neither. Does nothing without a won result.
  void StoreWin();
  // The record as the disk holds it: with the waiting win once StoreWin has saved it.
  LocalUserData saved() const { return WithWin(uData); }
  // A won result waits and is not saved yet: its coins may be counted, its level is not.
  bool winUnsaved() const {
    return _sParam.phase != ShootPhase::None && _sParam.winLose == WinOrLose::Win && !winStored;
  }

  // The setters' changes are saved by the next win, pause or quit.
  int16_t MuteType() const { return uData.user.mute; }
  void SetMuteType(int16_t mute) { uData.user.mute = mute; }
  int maxlevel() const { return uData.user.level; }
  void SetMaxlevel(int level) { uData.user.level = level; }
  int maxLevelPractice() const { return uData.user.levelPractice; }
  void SetMaxLevelPractice(int level) { uData.user.levelPractice = level; }

  ShootPhase getMedal(int levelID) const;
  const engine::OrderedMap<int, MedalData>& GetLevelMedal() const { return levelMedalHelper; }
  // Keeps the better of the level's medal and this one, and answers whether anything changed.
  bool RaiseMedal(int levelID, ShootPhase medal);

  // Saves whatever is unsaved, then runs `jobDone`, which may be empty.
  void asyncSave(std::function<void()> jobDone);

  // The last battle's grade, until the lobby's music has taken note of it.
  ShootPhase forBGPhase = ShootPhase::None;

 private:
  // The record with the waiting result's win applied.
  LocalUserData WithWin(LocalUserData data) const;
  void Save();

  LocalUserManager local;
  LocalUserData uData;
  engine::OrderedMap<int, MedalData> levelMedalHelper;
  PlayerParameter _param;
  PlayerShootParam _sParam;
  LocalUser _backup;
  // The waiting win is on its way to the disk already.
  bool winStored = false;
};

}  // namespace Orv::Data
