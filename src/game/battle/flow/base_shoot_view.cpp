#include "game/battle/flow/base_shoot_view.h"

#include "game/battle/overhead/lifebar_manager.h"
#include "game/targets/field/field_manager.h"

void BaseShootView::Describe(Type<BaseShootView>& type) {
  type.Field("lifeBarManager", &BaseShootView::lifeBarManager);
}

void BaseShootView::RegPlugin(Ref<ShootMediator> mediator, Action<> camTrackDone) {
  mMediator = std::move(mediator);
  trackCameraEvent = std::move(camTrackDone);
}

void BaseShootView::OnDestroy() {
  if (fieldMgr) fieldMgr->Destroy();
  fieldMgr.Reset();
}
