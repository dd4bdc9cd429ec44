/*
 * Keeps the rooms of a battle as a list and a current index, and answers questions about waves,
 * targets and door times from it. BuildRooms must run first for a battle: it resets the index and
 * sorts the level's monsters into rooms by round. ChangeRoom then moves the index on, and the
 * lookups give empty or zero results when nothing matches. The static helpers for weighted draws,
 * random inserts and vector parsing don't touch this state.
 */
#include "game/creatures/rooms/battle_room_manager.h"

#include "game/data/tables/data_manager.h"
#include "game/targets/manager/level_roster.h"

std::vector<int> BattleRoomInfo::GetTargets(int waveIndex) const {
  const auto wave = mAllWaveEnemys.find(waveIndex);
  return wave == mAllWaveEnemys.end() ? std::vector<int>() : wave->second;
}

float BattleRoomInfo::GetDoorDuring(int round, const Ref<BattleRoomDoorCtrl>& doorID) const {
  const auto doors = mAllWaveDoorTimes.find(round);
  if (doors == mAllWaveDoorTimes.end()) return 0;
  const auto time = doors->second.find(doorID);
  return time == doors->second.end() ? 0 : time->second;
}

int BattleRoomInfo::GetMaxRound() const {
  // The map is sorted by key, so its last entry has the largest wave index: waves 0 and 2 give 2.
  return mAllWaveEnemys.empty() ? 0 : math::Max(mAllWaveEnemys.rbegin()->first, 0);
}

// Adds up the weights until the sum reaches the draw. With weights 30 for key 1 and 50 for key 2,
// a draw of 30 gives 1, 31 gives 2, and 81 gives 0.
int BattleRoomManager::GetRandomValue(const OrderedMap<int, int>& weights) {
  const int draw = Random::Range(1, 101);
  int sum = 0;
  for (const auto& [key, weight] : weights) {
    sum += weight;
    if (sum >= draw) return key;
  }
  return 0;
}

std::vector<int> BattleRoomManager::GetRoomList(int maxRoomCount, const std::vector<int>& rooms) {
  std::vector<int> drawn;
  while (!rooms.empty() && std::ssize(drawn) < maxRoomCount) drawn.push_back(Random::Pick(rooms));
  return drawn;
}

void BattleRoomManager::RandomInsert(std::vector<int>& mainList, const std::vector<int>& list,
                                     int rangeCount) {
  // Iterates over a copy, so passing the same vector as both arguments doesn't invalidate the
  // loop. The number of places is worked out anew each time because the list grows.
  for (const int value : std::vector(list)) {
    const int places = math::Clamp(rangeCount, 0, static_cast<int>(mainList.size()) + 1);
    mainList.insert(mainList.begin() + Random::Range(0, places), value);
  }
}

Vec3 BattleRoomManager::GetVecterFromStr(std::string_view info) {
  const std::vector<std::string> parts = Split(info, '&');
  if (parts.size() != 3) return {};
  const auto x = ParseFloat(parts[0]), y = ParseFloat(parts[1]), z = ParseFloat(parts[2]);
  return x && y && z ? Vec3(*x, *y, *z) : Vec3();
}

const BattleRoomInfo& BattleRoomManager::GetCurRoomData() const {
  // Static, so that the returned reference stays valid when ChangeRoom has moved past the last
  // room.
  static const BattleRoomInfo kNoRoom;
  return mCurRoomIndex < std::ssize(mRoomInfoList) ? mRoomInfoList[mCurRoomIndex] : kNoRoom;
}

float BattleRoomManager::GetDoorDuring(int round, const Ref<BattleRoomDoorCtrl>& doorID) const {
  return GetCurRoomData().GetDoorDuring(round, doorID);
}

std::vector<int> BattleRoomManager::GetTargets(int roomIndex, int waveIndex) const {
  if (roomIndex < 1 || roomIndex >= std::ssize(mRoomInfoList)) return {};
  return mRoomInfoList[roomIndex].GetTargets(waveIndex);
}

void BattleRoomManager::BuildRooms(int levelId) {
  // Room 0 is there even for an unknown level, which leaves one room without waves.
  mRoomInfoList.assign(1, {});
  mCurRoomIndex = 0;
  const auto level = Tables().GetLevelByID(levelId);
  if (!level) return;
  const OrderedMap<int, int> rounds = RoundTarget::GetRoundTargetDict(level->roundTargetIds);
  for (const int id : level->assignBeast) {
    const int room = math::Max(rounds.ValueOr(id), 0);
    // Rounds may leave gaps: with only rounds 1 and 3 the list gets four rooms, and room 2 stays
    // without waves.
    if (room >= std::ssize(mRoomInfoList)) mRoomInfoList.resize(room + 1);
    mRoomInfoList[room].mAllWaveEnemys[0].push_back(id);
  }
}
