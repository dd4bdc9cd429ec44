#include "game/app/sound/sound_manager.h"
#include "game/battle/state/player_info.h"
#include "game/shooting/shooter/shooter.h"
#include "support/battle_test.h"

namespace {

using ScoringTest = BattleTest;

// A wounding shot whose poison finishes the animal before the camera comes back: the tick pays the
// kill, and the shot's own record, still holding the body's 1, must not pay again.
TEST_F(ScoringTest, AKillThatAPoisonTickLandsDuringTheFlightScoresOnce) {
  const Ref<ShootMediator> battle = Enter(8);
  PlayerInfo& player = *battle->CurPlayer;
  const Ref<TargetObject> animal = FirstAnimal(*battle);
  const int value = animal->m_targetData->Value;
  const int before = player.curScore();

  const ShootDataPtr shot =
      animal->MakeHit(0, animal->body().collider, animal->getWorldPos(), Vec3::Forward(), 1);
  animal->MultiOnCollider(shot, shot->listResults[0], 0, 1, TargetObject::HitType::Normal, false);
  ASSERT_FALSE(animal->IsDead);
  animal->BuffKilled(0, 0, animal->Life());
  ASSERT_TRUE(animal->IsDead);
  EXPECT_EQ(player.curScore(), before + value);

  battle->hunter()->RecordShot(shot);
  battle->RoundFinish();
  EXPECT_EQ(player.curScore(), before + value);
  EXPECT_FALSE(Orv::Sound::SoundManager::Instance().IsPlaying("VO_X10POINT_00"));
  RunSeconds(3);
}

}  // namespace
