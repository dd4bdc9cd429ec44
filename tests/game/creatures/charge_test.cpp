/*
 * Plays one battle from a forced reaction to its end: the first animal is hit, the alarm sounds,
 * and the battle must end as an attack with the animal close to the camera.
 */
#include "engine/render/camera.h"
#include "game/app/app.h"
#include "game/app/sound/sound_manager.h"
#include "game/creatures/animals/normal_behavior.h"
#include "support/battle_test.h"

namespace {

using ChargeTest = BattleTest;

TEST_F(ChargeTest, AChargingAnimalSoundsTheAlarmReachesTheHunterAndLosesTheLevel) {
  const Ref<ShootMediator> battle = Enter(8);
  const Ref<TargetObject> animal = FirstAnimal(*battle);
  const auto alarm = [] {
    return Orv::Sound::SoundManager::Instance().IsPlaying("Loud_Beepy_Alarm");
  };

  // State 1 is the sole entry, so a draw by weight leaves the hit no other outcome.
  animal->normalBehavior->SetHitWeight({{.stateID = 1, .weight = 1}});
  animal->normalBehavior->RagdollManagerHit(animal->getWorldPos(), Vec3::Forward(), 100);
  RunSeconds(1);
  EXPECT_TRUE(alarm());
  // Stops at the first whole second that finds the battle ended, and gives up after 30.
  for (int second = 0; second < 30 && !battle->ended(); ++second) RunSeconds(1);
  EXPECT_TRUE(battle->ended());
  EXPECT_EQ(BattleDataSource::Instance().levelResultType, pellam::LevelResultType::Attack);
  EXPECT_LT(Distance(animal->getWorldPos(),
                     BattleDataSource::Instance().mainCamera->object()->position()),
            animal->normalBehavior->GetOffset() + 5);
  RunSeconds(1);
  EXPECT_FALSE(alarm());
}

}  // namespace
