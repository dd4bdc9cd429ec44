#pragma once

#include <map>
#include <unordered_map>

#include "engine/prelude.h"
#include "game/app/singleton.h"

class BaseRoomInfo;
class BattleRoomDoorCtrl;

// The waves of one room of a room battle, and how long its doors stay open for them.
struct BattleRoomInfo {
  std::vector<int> GetTargets(int waveIndex) const;
  // 0 for a round or a door that is not listed. A door is known by the component itself.
  float GetDoorDuring(int round, const Ref<BattleRoomDoorCtrl>& doorID) const;
  // The largest wave index.
  int GetMaxRound() const;
  const std::map<int, std::vector<int>>& GetAllWaveEnemys() const { return mAllWaveEnemys; }

  std::map<int, std::vector<int>> mAllWaveEnemys;
  std::map<int, std::unordered_map<Ref<BattleRoomDoorCtrl>, float>> mAllWaveDoorTimes;
};

// The rooms of a room battle, in the order they are played. Without any, it is a single round.
class BattleRoomManager : public Object, public Singleton<BattleRoomManager> {
 public:
  // A key by its weight in percent; 0 when the draw lies beyond all weights.
  static int GetRandomValue(const OrderedMap<int, int>& weights);
  // Drawn with replacement.
  static std::vector<int> GetRoomList(int maxRoomCount, const std::vector<int>& rooms);
  // Inserts each of `list` somewhere among the first `rangeCount` places.
  static void RandomInsert(std::vector<int>& mainList, const std::vector<int>& list,
                           int rangeCount);
  // "1.5&2&-3"; anything else gives zero.
  static Vec3 GetVecterFromStr(std::string_view info);

  // Starts a battle afresh. Each round of the level is a room, whose only wave holds the monsters
  // of that round; a level without rounds is a single room.
  void BuildRooms(int levelId);

  int curRoomIndex() const { return mCurRoomIndex; }
  void ChangeRoom() { ++mCurRoomIndex; }
  bool isFinishAllRoom() const { return std::ssize(mRoomInfoList) == mCurRoomIndex + 1; }
  // An empty room when the index lies outside the list.
  const BattleRoomInfo& GetCurRoomData() const;
  int GetMaxRound() const { return GetCurRoomData().GetMaxRound(); }
  float GetDoorDuring(int round, const Ref<BattleRoomDoorCtrl>& doorID) const;
  // The first room has no targets.
  std::vector<int> GetTargets(int roomIndex, int waveIndex) const;
  std::vector<int> GetCurTargets(int round) const { return GetTargets(mCurRoomIndex, round); }
  // The target manager asks once it has built a stage. Every monster finds its own path when it
  // sets out, so there is nothing to match beforehand.
  void MatchPathForEnemy() {}

  std::vector<BattleRoomInfo>& roomList() { return mRoomInfoList; }
  const std::vector<BattleRoomInfo>& roomList() const { return mRoomInfoList; }

  // The current room in the scene.
  Ref<BaseRoomInfo> roomInfo;

 private:
  // Kept for the stages that are built wave by wave; none is yet.
  [[maybe_unused]] int mBuildIndex = 0;
  int mCurRoomIndex = 0;
  [[maybe_unused]] int mWaveEnemyCount = 0;
  std::vector<BattleRoomInfo> mRoomInfoList;
};
