#pragma once

#include "engine/messaging/event_bus.h"

#include <array>

#include "engine/prelude.h"
#include "game/data/tables/data_manager.h"

class BirdAnimatorController;

// A level's birds. They fly in groups, each round a position that hops about the sky.
class LevelFlockController : public Component {
 public:
  // How the sky is divided: not at all, or into two zones that the groups take turns to visit.
  enum class RandomPosType { None, LeftRight, FrontBack };

  // Broadcast with a Ref<LevelFlockController> once the level's targets stand.
  static constexpr EventName<Ref<LevelFlockController>> kReadyEvent{"GetLevelFlock"};
  // Birds steer on one frame in so many.
  static constexpr int updateDivisor = 3;
  static constexpr char Anim_Fly[] = "Fly";
  static constexpr char Anim_Glide[] = "Glide";
  static constexpr char Anim_GroundDead[] = "GroundDead";
  static constexpr char Anim_Landing[] = "Landing";

  void InitFlock(const pellam::BirdFlockDefine& flockData, int birdCount);
  bool IsSetUp() const { return setUp; }
  // Answers the bird's group.
  int AddBird(const Ref<BirdAnimatorController>& bird);
  void RemoveBird(const Ref<BirdAnimatorController>& bird);

  // Both give zero for a group that does not exist.
  Vec3 FindWaypoint(int groupIndex) const;
  Vec3 GetPosBuffer(int groupIndex) const;
  // Moves the group and tells its birds.
  void SetFlockRandomPosition(int groupIndex);
  void SetAllFlockRandomPos();
  // Also the distance at which a bird has arrived.
  float GetSpawnWidth() const { return spawnSphere.x; }

  // For landing spots. A `birdID` of 0 is any bird.
  Ref<BirdAnimatorController> GetNearestBird(Vec3 spotPos, float minDistance, float maxDistance,
                                             bool onlyAbove, bool takeClosest, int birdID) const;
  Ref<BirdAnimatorController> GetStandBirdByID(int birdID) const;
  void ReleaseNoStandBird();

  std::vector<Ref<BirdAnimatorController>> roamers;
  int updateCounter = 0;
  // The time step of the steering.
  float newDelta = 0;

 private:
  struct Group {
    Vec3 position;
    // 0 is the centre, 1 and 2 are the sides.
    int zone = 0;
  };

  void Update() override;

  // The axis along which the side zones lie.
  int sideAxis() const;
  void CaculateRandomPos();
  bool HasGroup(int groupIndex) const;
  void RandomPosition(int groupIndex);
  std::string PickFlyBird() const;
  void PlayFlySound();

  bool setUp = false;
  // Half the sizes of the box round a group, and of the one that the groups move in.
  Vec3 spawnSphere{3, 3, 3};
  Vec3 positionSphere{25, 25, 25};
  float randomSphere = 10;
  float randomSphereRatio = 0.25f;
  Vec3 startPosOffset;
  std::array<Vec3, 3> randomPosArray;
  RandomPosType spawnPosType = RandomPosType::None;
  bool forceChildWaypoints = true;
  int birdNumInGroup = 1;
  std::vector<Group> posBuffer;
  std::vector<Vec3> birdBirthPos;

  float checkSoundMinTime = 10;
  float checkSoundMaxTime = 15;
  float checkSoundTime = 1;
  float updateBirdSoundTime = 0;
  int checkBirdSoundCount = 0;
};
