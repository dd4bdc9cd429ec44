#include "engine/messaging/event_bus.h"
#include "game/app/sound/sound_manager.h"
#include "game/battle/flow/base_shoot_view.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/state/player_info.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"
#include "support/engine_test.h"

namespace {

using ScoringTest = EngineTest;

// A wounding shot whose poison finishes the animal before the camera comes back: the tick pays the
// kill, and the shot's own record, still holding the body's 1, must not pay again.
TEST_F(ScoringTest, AKillThatAPoisonTickLandsDuringTheFlightScoresOnce) {
  Scenes::LoadNow("Splash");
  RunSeconds(2);
  ExpectError("usr.bin");
  EventBus::Broadcast("ENTER_LEVEL", 8);
  RunSeconds(12);
  const Ref<ShootMediator> battle = ShootMediator::current();
  PlayerInfo& player = *battle->CurPlayer;
  const Ref<TargetObject> animal = battle->baseView->targetMgr->FoundAnimalTargetNoBird(0).at(0);
  const int value = animal->m_targetData->Value;
  const int before = player.curScore();

  const ShootDataPtr shot =
      animal->MakeHit(0, animal->body().collider, animal->getWorldPos(), Vec3::Forward(), 1);
  animal->MultiOnCollider(shot, shot->listResults[0], 0, 1, TargetObject::HitType::Normal, false);
  ASSERT_FALSE(animal->IsDead);
  animal->BuffKilled(0, 0, animal->Life());
  ASSERT_TRUE(animal->IsDead);
  EXPECT_EQ(player.curScore(), before + value);

  player.SetCurShoot(shot);
  battle->RoundFinish();
  EXPECT_EQ(player.curScore(), before + value);
  EXPECT_FALSE(Orv::Sound::SoundManager::Instance().IsPlaying("VO_X10POINT_00"));
  RunSeconds(3);
}

}  // namespace
