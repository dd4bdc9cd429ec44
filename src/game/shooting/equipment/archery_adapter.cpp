/*
 * Keeps a bullet in the bow's current projectile and relays shot events to it. Entering or
 * resetting a battle starts LoadBullet, which waits for the template and for a projectile in the
 * bow, then makes a bullet or takes the one already there. That bullet becomes currBullet, the
 * receiver of the fire, miss, done and reuse events; while there is none, they are dropped.
 */
#include "game/shooting/equipment/archery_adapter.h"
#include "game/shooting/arm/arm_controller.h"
#include "game/shooting/cameras/local_move_camera.h"

#include "engine/messaging/event_bus.h"
#include "game/shooting/aiming/aim_controller.h"
#include "game/shooting/effects/bullet_controller.h"
#include "game/shooting/flight/arrow_object.h"
#include "game/shooting/shooter/shooter.h"

namespace {

using pellam::BulletController;

constexpr char kArrowRootPath[] =
    "Arm(Clone)/root/weapon_mount/Bow(Clone)/Scalar/anim_node/root_LongBow_joint/arrow_joint/"
    "arrow_root";

// Spent projectiles come back into the bow too, but hidden. The one in use is the shown one, or
// else the last.
Ref<ArrowObject> NockedArrow(const Ref<SceneObject>& human) {
  const Ref<SceneObject> rest = human->Find(kArrowRootPath);
  if (!rest || rest->childCount() == 0) return nullptr;
  const Ref<ArrowObject> shown = rest->ComponentInChildren<ArrowObject>();
  return shown ? shown : rest->childList().back()->GetComponent<ArrowObject>();
}

}  // namespace

REGISTER_COMPONENT(ArcheryAdapter);

void ArcheryAdapter::Start() {
  // The permanent subscriptions call into this object, so it has to outlive scene changes.
  Scenes::Persist(object());
  EventBus::AddPermanent(kBattleEnter, Bind(&ArcheryAdapter::MountBullet));
  EventBus::AddPermanent(kBattleReset, Bind([this](Ref<AimController> aim, Shooter::Shoot_Status,
                                                   bool) { MountBullet(aim); }));
  EventBus::AddPermanent<ShootDataPtr>(kShootGo, Bind([this](const ShootDataPtr& data) {
                                         if (currBullet) currBullet->OnFire(data);
                                       }));
  const auto forward = [this](const auto& event, void (BulletController::*handler)()) {
    EventBus::AddPermanent(event, Bind([this, handler] {
                             if (currBullet) (currBullet.get()->*handler)();
                           }));
  };
  forward(kShootMiss, &BulletController::OnMiss);
  forward(kShootDone, &BulletController::OnDone);
  forward(kReuseBullet, &BulletController::OnReuse);
}

void ArcheryAdapter::MountBullet(Ref<AimController> aim) {
  // An older mount still waiting is stopped, so that it can't finish late and replace currBullet
  // with a bullet from the previous setup.
  mounting.Stop();
  mounting = StartTask(LoadBullet(aim->m_aimTrans));
}

Task ArcheryAdapter::LoadBullet(Ref<SceneObject> humanTf) {
  const TemplateLoad model = Resources::TemplateAsync(Format("Prefabs/{0}", BULLET_NAME));
  co_await model;
  // The template may be ready before the bow holds a projectile. A destroyed human also ends the
  // wait, or the task would poll forever.
  co_await Until([&] { return !humanTf || NockedArrow(humanTf); });
  if (!humanTf) co_return;

  const Ref<ArrowObject> arrow = NockedArrow(humanTf);
  // A projectile that came back to the bow still has its bullet, so mounting again doesn't add a
  // second one.
  if (!arrow->bullet) {
    const Ref<SceneObject> bullet =
        Instantiate(model.result(), arrow->object()->At("ArrowObj/root"));
    bullet->SetName("Bullet");
    arrow->bullet = bullet->GetComponent<BulletController>();
  }
  currBullet = arrow->bullet;
  currBullet->object()->SetActive(false);
}
