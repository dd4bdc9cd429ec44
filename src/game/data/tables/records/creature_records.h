#pragma once

#include <string>
#include <vector>

namespace engine {
template <class T>
class Type;
}

namespace pellam {

// Parts of bone names by which a hit finds the limb that it struck.
struct AnimalProfileDefine {
  int ID = 0;
  std::string animalName;   // Unused.
  std::string pelvis;       // Unused.
  std::string frontSpine;   // Unused.
  std::string middleSpine;  // Unused.
  std::string head;         // Unused.
  std::string leftHips;
  std::string leftKnee;
  std::string rightHips;
  std::string rightKnee;
  std::string leftArm;
  std::string leftElbow;
  std::string rightArm;
  std::string rightElbow;
  std::string topNeck;   // Unused.
  std::string downNeck;  // Unused.
  std::string topNose;   // Unused.
  std::string downNose;  // Unused.
  std::string topTail;   // Unused.
  std::string downTail;  // Unused.
};
void Describe(engine::Type<AnimalProfileDefine>& type);

// Where a level's birds appear and fly.
struct BirdFlockDefine {
  int ID = 0;
  std::vector<float> BirdFlyArea;  // Width, height, depth.
  std::vector<float> BirdFlyOffset;
  std::vector<std::string> BirdTakeOffPos;  // "x,y,z" each.
  std::vector<float> SpawnWayPoint;         // The size of the area where they appear.
  float RandomSphereRatio = 0;
  float RandomPositionTimer = 0;  // Seconds; 0 never moves the groups.
  int ForceChildWaypoints = 0;
  int birdNumInGroup = 0;  // At least 1.
  int spawnPosType = 0;
  std::vector<float> checkSoundTime;  // Shortest and longest pause.
};
void Describe(engine::Type<BirdFlockDefine>& type);

// How one kind of bird flies and falls. The lists hold a lowest and a highest value.
struct BirdInfoDefine {
  int ID = 0;
  int BirdInitType = 0;
  std::vector<float> Damping;
  float DiveValue = 0;
  float DiveFrequency = 0;
  float GlideMaxTime = 0;
  float GlideFrequency = 0;
  std::vector<float> AnimationSpeed;
  std::vector<float> MoveSpeed;
  float DeadUp = 0;
  float DeadPower = 0;
  float LandSpeedDownRate = 0;
  float LandDamping = 0;
};
void Describe(engine::Type<BirdInfoDefine>& type);

}  // namespace pellam
