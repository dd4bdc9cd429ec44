/*
 * Picks the root panel for the game type, instantiates it in front of the UI camera, gives it the
 * shooter and then sends "sready", on which the mediator starts loading the battle. The same rig
 * also walks through rooms: WalkToTheEndOfRoom starts the move, the arm and the camera clip, and
 * OnMoveOver stops the clip and the arm again. praView is set only for modes other than target
 * practice, and the end of the walk depends on it.
 */
#include "game/battle/flow/shoot.h"
#include "game/modes/rooms/practice_shoot_view.h"

#include "game/app/app.h"
#include "game/app/framework/core.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/local/player_proxy.h"
#include "game/modes/mode_contracts.h"
#include "game/shooting/arm/arm_controller.h"
#include "game/shooting/shooter/shooter.h"

namespace {

constexpr char kWalkClip[] = "CameraMoveShakeAni";

std::string_view RootPanelOf(GameType gameType) {
  if (gameType != GameType::TargetPractice) return "UnPack/Dungeon/PracticeShootRoot";
  // The cell index is tested before the ranking flag, so a cell of 1 or more wins when both are
  // set.
  if (Orv::Data::PlayerProxy::instance().param().cellIndex >= 1)
    return "Prefabs/UI/DungonShootRootPanel";
  return RankingManager::IsRanking ? "Prefabs/UI/RankingShootRootPanel"
                                   : "UnPack/ShootRootPanelCompared";
}

}  // namespace

REGISTER_COMPONENT(Shoot);

void Shoot::Describe(Type<Shoot>& type) {
  type.Field("mTranShooter", &Shoot::mTranShooter)
      .Field("uiCamera", &Shoot::uiCamera)
      .Field("cameraAni", &Shoot::cameraAni)
      .Field("aniSpeed", &Shoot::aniSpeed)
      .Field("isPlayCameraAni", &Shoot::isPlayCameraAni)
      .Field("mAllCamera", &Shoot::mAllCamera);
}

void Shoot::Init(GameType gameType) {
  // Without a resource loader no panel is made and no "sready" goes out, so the battle does not
  // start loading.
  if (!OrvCore::Core::ResLoader) return;
  const Ref<SceneObject> panel = Resources::Template(RootPanelOf(gameType));
  if (!panel) throw std::runtime_error(Format("there is no panel '{0}'", RootPanelOf(gameType)));
  gameType == GameType::TargetPractice ? LoadFinished(panel) : PracticeTypeLoadFinished(panel);
}

Ref<SceneObject> Shoot::CreatePanel(const Ref<SceneObject>& panel) const {
  const Ref<SceneObject> made = Instantiate(panel);
  const Ref<Canvas> canvas = made->GetComponent<Canvas>();
  canvas->camera = uiCamera;
  canvas->planeDistance = 1;
  canvas->Place();
  return made;
}

void Shoot::LoadFinished(const Ref<SceneObject>& panel) {
  // The shooter goes in before "sready" is sent, because the mediator answers that message with
  // StartLoad, and the panel's uiCamera() finds this rig only through mTransShooter.
  CreatePanel(panel)->GetComponent<ShootView>()->mTransShooter = mTranShooter;
  Notify("sready");
}

void Shoot::PracticeTypeLoadFinished(const Ref<SceneObject>& panel) {
  praView = CreatePanel(panel)->GetComponent<PracticeShootView>();
  praView->mTransShooter = mTranShooter;
  praView->mShoot = this;
  Notify("sready");
}

void Shoot::OnDisable() {
  for (const Ref<Camera>& camera : mAllCamera) {
    if (camera) camera->target = nullptr;
  }
}

void Shoot::WalkToTheEndOfRoom(const Ref<SceneObject>& endPos, float moveSpeed, Action<> callBack) {
  // The transition covers the last third of the way.
  constexpr float kShareBeforeTransition = 1 / 1.5f;
  // The floor of 0.01 keeps a speed of zero or less from giving an endless or negative time. Ten
  // units at speed 2 take 5 seconds, and the transition starts after about 3.3.
  const float seconds =
      Distance(object()->position(), endPos->position()) / std::max(moveSpeed, 0.01f);
  Tween::Move(object(), endPos->position(), seconds);
  if (const Ref<ArmController> arm = mTranShooter->GetComponent<Shooter>()->armCtrl)
    arm->OnPlayerMove(aniSpeed);
  if (isPlayCameraAni && cameraAni) cameraAni->Play(kWalkClip);
  CallAfter(seconds * kShareBeforeTransition, Bind([this, callBack] {
              // Only a room panel can show the transition; without one, callBack is not run.
              if (!praView) return;
              praView->TransitionFx(true, Bind([this, callBack] {
                                      // The transition may be over before the move is, so the rest
                                      // of the move is cancelled, or the rig would go on moving
                                      // after callBack.
                                      Tween::KillAllOf(object());
                                      callBack();
                                    }));
            }));
}

void Shoot::OnMoveOver() {
  if (cameraAni) cameraAni->Stop(kWalkClip);
  if (const Ref<ArmController> arm = mTranShooter->GetComponent<Shooter>()->armCtrl)
    arm->OnMoveOver();
  // Back to the parent's origin, so that the shooter again stands exactly where the rig does.
  mTranShooter->SetLocalPosition(Vec3::Zero());
}
