#include "engine/messaging/event_bus.h"
#include "engine/render/camera.h"
#include "game/app/app.h"
#include "game/app/sound/sound_manager.h"
#include "game/battle/flow/base_shoot_view.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/creatures/animals/normal_behavior.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"
#include "support/engine_test.h"

namespace {

using ChargeTest = EngineTest;

TEST_F(ChargeTest, AChargingAnimalSoundsTheAlarmReachesTheHunterAndLosesTheLevel) {
  Scenes::LoadNow("Splash");
  RunSeconds(2);
  ExpectError("usr.bin");
  EventBus::Broadcast("ENTER_LEVEL", 8);
  RunSeconds(12);
  const Ref<ShootMediator> battle = ShootMediator::current();
  const Ref<TargetObject> animal = battle->baseView->targetMgr->FoundAnimalTargetNoBird(0).at(0);
  const auto alarm = [] {
    return Orv::Sound::SoundManager::Instance().IsPlaying("Loud_Beepy_Alarm");
  };

  animal->normalBehavior->SetHitWeight({{.stateID = 1, .weight = 1}});
  animal->normalBehavior->RagdollManagerHit(animal->getWorldPos(), Vec3::Forward(), 100);
  RunSeconds(1);
  EXPECT_TRUE(alarm());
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
