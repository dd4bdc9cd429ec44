/*
 * Answers the shooter's questions about the battle from whatever the mode's panel holds at that
 * moment, and keeps the mediator and the camera callback that RegPlugin hands over. Before that
 * call, referee() gives an empty reference.
 */
#include "game/battle/flow/base_shoot_view.h"

#include "game/app/kit/ui_base_controller.h"
#include "game/battle/flow/shoot.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/overhead/lifebar_manager.h"
#include "game/battle/panels/animal_information_ui_panel_controller.h"
#include "game/battle/wind/wind_manager.h"
#include "game/targets/field/field_manager.h"

void BaseShootView::Describe(Type<BaseShootView>& type) {
  type.Field("lifeBarManager", &BaseShootView::lifeBarManager);
}

Ref<Referee> BaseShootView::referee() const { return mMediator; }

// Searches the shooter's parents on each call, so it answers null while mTransShooter is unset or
// has no Shoot above it.
Ref<Camera> BaseShootView::uiCamera() const {
  const Ref<Shoot> rig = mTransShooter ? mTransShooter->ComponentInParents<Shoot>() : nullptr;
  return rig ? rig->uiCamera : nullptr;
}

Vec3 BaseShootView::WindWithRotation(const Ref<SceneObject>& stand) const {
  return WindManager::Instance().WindWithRotation(stand);
}

void BaseShootView::RegPlugin(Ref<ShootMediator> mediator, Action<> camTrackDone) {
  mMediator = std::move(mediator);
  trackCameraEvent = std::move(camTrackDone);
}

void BaseShootView::OnDestroy() {
  // Destroy() needs the manager while it is still owned, so it comes before Reset().
  if (fieldMgr) fieldMgr->Destroy();
  fieldMgr.Reset();
}

void BaseShootView::OpenAnimalInformation() {
  if (const auto panels = Tarsk::UIBaseController::Instance()) {
    panels->OpenControllerr<AnimalInformationUIPanelController>(
        Tarsk::GlobalConstans::UITag::AnimalInformationUI);
  }
}
