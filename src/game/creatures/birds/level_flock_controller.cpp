/*
 * Keeps the flock's groups moving about the sky and finds birds for landing spots. InitFlock must
 * come first: it reads the table, derives the zone centres and makes one posBuffer entry per
 * group. AddBird then gives a bird its group, and FindWaypoint draws points round that group's
 * position, which a timer or SetFlockRandomPosition moves. Update clears null birds, sets the
 * shared steering step and times the calls.
 */
#include "game/creatures/birds/level_flock_controller.h"

#include "game/app/app.h"
#include "game/app/sound/sound_manager.h"
#include "game/app/util/utils.h"
#include "game/creatures/birds/bird_animator_controller.h"

namespace {

constexpr float kForcedRandomDelay = 0.1f;
constexpr int kSoundAttempts = 4;
constexpr float kQuietestCall = 0.5f;
constexpr float kLoudestCall = 0.8f;

// Fewer than three values give the zero vector, so an empty list in the table makes a box of no
// size.
Vec3 VectorOf(const std::vector<float>& values) {
  return values.size() >= 3 ? Vec3(values[0], values[1], values[2]) : Vec3();
}

Vec3 RandomOffset(Vec3 half) {
  const float x = Random::Range(-half.x, half.x);
  const float z = Random::Range(-half.z, half.z);
  return {x, Random::Range(-half.y, half.y), z};
}

// A negative id matches no bird.
bool HasID(const BirdAnimatorController& bird, int birdID) {
  return birdID == 0 || (birdID > 0 && bird.GetBirdID() == birdID);
}

}  // namespace

REGISTER_COMPONENT(LevelFlockController);

void LevelFlockController::InitFlock(const pellam::BirdFlockDefine& flockData, int birdCount) {
  setUp = true;
  roamers.clear();
  birdBirthPos.clear();
  for (const std::string& text : flockData.BirdTakeOffPos) {
    birdBirthPos.push_back(Orv::Util::Utils::ToVector3(text));
  }
  positionSphere = VectorOf(flockData.BirdFlyArea);
  spawnSphere = VectorOf(flockData.SpawnWayPoint);
  startPosOffset = VectorOf(flockData.BirdFlyOffset);
  randomSphereRatio = flockData.RandomSphereRatio;
  if (flockData.checkSoundTime.size() >= 2) {
    checkSoundMinTime = flockData.checkSoundTime[0];
    checkSoundMaxTime = flockData.checkSoundTime[1];
  }
  // The table's number must follow the order of the enum, from 0 for None to 2 for FrontBack.
  spawnPosType = static_cast<RandomPosType>(flockData.spawnPosType);
  birdNumInGroup = math::Max(flockData.birdNumInGroup, 1);
  forceChildWaypoints = flockData.ForceChildWaypoints == 1;

  // Needs the boxes, offset, ratio and zone type read above, and must run before posBuffer is
  // filled from the centre.
  CaculateRandomPos();
  // Rounds up, so the last group may be part full: 10 birds in groups of 4 give (10 + 3) / 4 = 3.
  // The floor of 1 on birdNumInGroup prevents a division by zero.
  const int groupCount = (math::Max(birdCount, 0) + birdNumInGroup - 1) / birdNumInGroup;
  posBuffer.assign(groupCount, {randomPosArray[0]});
  if (const float period = flockData.RandomPositionTimer; period > 0) {
    CallEvery(period, period, BindWeak(&LevelFlockController::SetAllFlockRandomPos));
  }
}

int LevelFlockController::sideAxis() const {
  return spawnPosType == RandomPosType::FrontBack ? 0 : 2;
}

// Puts the outer edge of each side zone at the reach plus the spawn width. With a reach of 25, a
// ratio of 0.25 and a width of 3, randomSphere is 6.25 and the shift 21.75, so a zone runs from
// 15.5 to 28 from the centre.
void LevelFlockController::CaculateRandomPos() {
  const float reach = positionSphere[sideAxis()];
  randomSphere = reach * randomSphereRatio;
  Vec3 shift;
  shift[sideAxis()] = reach + GetSpawnWidth() - randomSphere;
  const Vec3 centre = object()->position() + startPosOffset;
  randomPosArray = {centre, centre - shift, centre + shift};
}

bool LevelFlockController::HasGroup(int groupIndex) const {
  return groupIndex >= 0 && groupIndex < std::ssize(posBuffer);
}

int LevelFlockController::AddBird(const Ref<BirdAnimatorController>& bird) {
  roamers.push_back(bird);
  if (!birdBirthPos.empty()) bird->object()->SetLocalPosition(Random::Pick(birdBirthPos));
  // Counts the bird just pushed: with 3 to a group, the first three get 0 and the fourth gets 1.
  // An index past the last group is still returned, and its waypoints are zero.
  const int group = (static_cast<int>(roamers.size()) - 1) / birdNumInGroup;
  if (HasGroup(group)) {
    // From the centre, it may go to either side.
    posBuffer[group].zone = 0;
    RandomPosition(group);
  }
  return group;
}

void LevelFlockController::RemoveBird(const Ref<BirdAnimatorController>& bird) {
  std::erase(roamers, bird);
}

Vec3 LevelFlockController::FindWaypoint(int groupIndex) const {
  return HasGroup(groupIndex) ? posBuffer[groupIndex].position + RandomOffset(spawnSphere) : Vec3();
}

Vec3 LevelFlockController::GetPosBuffer(int groupIndex) const {
  return HasGroup(groupIndex) ? posBuffer[groupIndex].position : Vec3();
}

// The index must have passed HasGroup. Without zones the group stays in the full box round the
// centre; otherwise its first side is drawn, and 3 - zone then swaps 1 and 2 at each move.
void LevelFlockController::RandomPosition(int groupIndex) {
  Group& group = posBuffer[groupIndex];
  Vec3 half = positionSphere;
  if (spawnPosType != RandomPosType::None) {
    group.zone = group.zone == 0 ? Random::Range(1, 3) : 3 - group.zone;
    half[sideAxis()] = randomSphere;
  }
  group.position = randomPosArray[group.zone] + RandomOffset(half);
}

void LevelFlockController::SetFlockRandomPosition(int groupIndex) {
  if (!HasGroup(groupIndex)) return;
  RandomPosition(groupIndex);
  if (!forceChildWaypoints) return;
  for (const Ref<BirdAnimatorController>& bird : roamers) {
    if (bird && bird->groupIndex == groupIndex) bird->Wander(Random::Value() * kForcedRandomDelay);
  }
}

void LevelFlockController::SetAllFlockRandomPos() {
  for (int group = 0; HasGroup(group); ++group) RandomPosition(group);
}

void LevelFlockController::Update() {
  // Must precede the use of front() below, which has no null check.
  std::erase(roamers, nullptr);
  if (roamers.empty()) return;
  updateCounter = (updateCounter + 1) % updateDivisor;
  newDelta = Time::delta() * updateDivisor;
  if (Time::real() - updateBirdSoundTime > checkSoundTime && !roamers.front()->pause)
    PlayFlySound();
}

std::string LevelFlockController::PickFlyBird() const {
  const Ref<BirdAnimatorController> bird = Random::Pick(roamers);
  return bird->IsMove() && !bird->IsDead() ? bird->flyInSkySound : "";
}

void LevelFlockController::PlayFlySound() {
  const std::string sound = PickFlyBird();
  checkSoundTime = Random::Range(checkSoundMinTime, checkSoundMaxTime);
  // An empty pick leaves the clock running, so the next try comes once the elapsed time passes the
  // newly drawn wait. The fourth empty pick counted restarts the clock as a played call does.
  if (sound.empty()) {
    if (++checkBirdSoundCount < kSoundAttempts) return;
    checkBirdSoundCount = 0;
  } else {
    const float volume = Random::Range(kQuietestCall, kLoudestCall);
    if (Orv::Sound::SoundManager::Instance().IsPlaying(sound)) return;
    PlaySound(sound, volume);
  }
  updateBirdSoundTime = Time::real();
}

Ref<BirdAnimatorController> LevelFlockController::GetNearestBird(Vec3 spotPos, float minDistance,
                                                                 float maxDistance, bool onlyAbove,
                                                                 bool takeClosest,
                                                                 int birdID) const {
  const Vec3 home = object()->position();
  // Among birds above the spot, the far limit and the best so far count from the flock's object.
  const Vec3 origin = onlyAbove ? home : spotPos;
  Ref<BirdAnimatorController> chosen;
  for (const Ref<BirdAnimatorController>& bird : roamers) {
    if (!bird || !bird->IsNotDivedFly() || !HasID(*bird, birdID)) continue;
    const Vec3 place = bird->object()->position();
    const float toSpot = Distance(place, spotPos);
    if (chosen) {
      const bool high = !onlyAbove || place.y > home.y;
      if (high && Distance(chosen->object()->position(), origin) > toSpot) chosen = bird;
      continue;
    }
    const bool fits =
        onlyAbove ? place.y > spotPos.y && toSpot >= minDistance : toSpot > minDistance;
    if (!fits || Distance(place, origin) >= maxDistance) continue;
    // Without takeClosest the first fit in the order of roamers wins. With it, and onlyAbove off,
    // birds at 8, 6 and 7 from the spot give 8 first, then 6, which 7 does not replace.
    if (!takeClosest) return bird;
    chosen = bird;
  }
  return chosen;
}

Ref<BirdAnimatorController> LevelFlockController::GetStandBirdByID(int birdID) const {
  for (const Ref<BirdAnimatorController>& bird : roamers) {
    if (bird && bird->IsStandHiddenBird() && HasID(*bird, birdID)) return bird;
  }
  return {};
}

void LevelFlockController::ReleaseNoStandBird() {
  for (const Ref<BirdAnimatorController>& bird : roamers) {
    if (bird && bird->IsStandBirdNoSpot()) bird->ReliveToFly();
  }
}
