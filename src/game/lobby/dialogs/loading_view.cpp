/*
 * Runs the loading screen and its moving decorations. LoadingView is driven by the progress event:
 * true starts the fade-in, the clock and the banner, while false only permits closing, which
 * Update carries out. The slide and the rings move by themselves each frame and know nothing of
 * the load.
 */
#include "game/lobby/dialogs/loading_view.h"

#include "engine/anim/animation.h"
#include "engine/messaging/event_bus.h"
#include "engine/tween/tween.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/ketrova_ads_provider.h"
#include "game/services/sdk/ketrova_proxy.h"

using pellam::AdManager;

namespace {

constexpr double kShortestSeconds = 4;
constexpr float kRingDegreesPerSecond = 80;

}  // namespace

REGISTER_COMPONENT(LoadingView);
REGISTER_COMPONENT(LoadingSlide);
REGISTER_COMPONENT(LoadingUI);

void LoadingView::Describe(Type<LoadingView>& type) {
  type.Field("goCanvas", &LoadingView::goCanvas);
}

void LoadingView::OnCreate() {
  EventBus::AddPermanent<bool>(kLoadingProgress, Bind(&LoadingView::GetProgress));
  goCanvas->SetActive(false);
}

void LoadingView::GetProgress(bool loading) {
  // With true at 10.0 s and false at 11.5 s, the screen closes on the first update after 14.0 s. A
  // false at 16 s closes it on the next update.
  m_CloseHide = !loading;
  if (!loading) return;
  GetComponent<Animation>()->Restart("LoadingFadeIn");
  m_LastUpdateTime = Time::preciseReal();
  m_IsUpdate = true;
  OnShowBanner();
}

void LoadingView::Update() {
  if (!m_IsUpdate || !m_CloseHide || Time::preciseReal() - m_LastUpdateTime <= kShortestSeconds)
    return;
  // Lowered first, so that closing runs once for each showing.
  m_IsUpdate = false;
  OnHideBanner();
  // The clip is what shows the canvas, so it is stopped before the canvas is hidden.
  GetComponent<Animation>()->Stop();
  goCanvas->SetActive(false);
  StaticObjectManager::CanAllowSceneActivation();
}

void LoadingView::OnShowBanner() {
  using ketrova::KetrovaProxy;
  const int corner = pellam::KetrovaAdsProvider::MergeAlign(
      {KetrovaProxy::ALIGN_PARENT_RIGHT, KetrovaProxy::ALIGN_PARENT_TOP});
  if (AdManager::instance) AdManager::instance->ShowMediumRectangle(corner, 0, 0, 0, 0);
}

void LoadingView::OnHideBanner() {
  if (AdManager::instance) AdManager::instance->HideMediumRectangle();
}

void LoadingSlide::Describe(Type<LoadingSlide>& type) {
  type.Field("rt_slide", &LoadingSlide::rt_slide)
      .Field("STEP", &LoadingSlide::STEP)
      .Method("jumpLoop", &LoadingSlide::jumpLoop);
}

void LoadingSlide::Update() {
  if (!flag) return;
  progress += STEP;
  // With a STEP of 5, the 21st step reaches 5 and is still shown; the 22nd would give 10 and
  // starts again at -100.
  if (progress > kEnd) progress = kStart;
  const Vec3 localPos = rt_slide->localPosition();
  rt_slide->SetLocalPosition({progress, localPos.y, localPos.z});
}

void LoadingUI::Describe(Type<LoadingUI>& type) {
  type.Field("annular_big", &LoadingUI::annular_big)
      .Field("annular_small", &LoadingUI::annular_small)
      .Field("tapToStart", &LoadingUI::tapToStart)
      .Method("OnLoaded", &LoadingUI::OnLoaded);
}

void LoadingUI::Update() {
  // Scaled by the frame's time: a frame of 0.05 s turns the rings by 4 degrees.
  const Vec3 turn(0, 0, kRingDegreesPerSecond * Time::delta());
  annular_big->Rotate(turn);
  annular_small->Rotate(-turn);
}

void LoadingUI::OnLoaded() { Tween::Alpha(tapToStart->object(), 1, 1).PingPong(); }
