/*
 * Presents an obstacle on a panel before play, and plays the clips of a fence that is hit and
 * broken. ShowObstacleCue loads the model hidden, plays a cue clip and has ShowModel reveal the
 * model when the clip's time is up. The button leads to OnExhibitionComplete, by way of FlyHeart
 * for the hostage, and that destroys the panel and runs the caller's callback. The fence registers
 * itself with the TargetManager at Start, and its clips are started through OnAttacked and OnDie.
 */
#include "game/targets/special/obstacles.h"

#include "engine/anim/animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/app/app.h"
#include "game/app/util/kiln_anim_utility.h"
#include "game/targets/manager/target_manager.h"

REGISTER_COMPONENT(ObstacleInfo);
REGISTER_COMPONENT(FenceObstacleContrl);

namespace {

namespace Sounds = Tarsk::GlobalConstans;
using PromptType = pellam::TargetController::TargetPromptType;

constexpr char kHostageModel[] = "Woman_Warrior";
constexpr float kHeartRest = 0.5f;
constexpr float kHeartFlight = 0.3f;
constexpr char kDoorHit[] = "Door_Hit";
constexpr char kDoorDie[] = "Door_Die";

}  // namespace

void ObstacleInfo::Describe(Type<ObstacleInfo>& type) {
  type.Field("animation", &ObstacleInfo::animation)
      .Field("btn", &ObstacleInfo::btn)
      .Field("mTransPos", &ObstacleInfo::mTransPos)
      .Field("heart3D", &ObstacleInfo::heart3D)
      .Field("mTransPoint", &ObstacleInfo::mTransPoint);
}

void ObstacleInfo::Start() { btn->onClick.Add(Bind(&ObstacleInfo::OnCloseExhibition)); }

void ObstacleInfo::ShowObstacleCue(const std::string& name,
                                   const Ref<pellam::TargetController>& controller, Action<> done) {
  // Leaving here drops `done` without calling it.
  if (!controller) return;
  OnComplete = std::move(done);
  // LoadObstacleModel reads obstacleType, so it has to be set first.
  obstacleType = controller->TcType;
  LoadObstacleModel(name);

  float delay = 0;
  if (controller->promptType != PromptType::None) {
    const bool forbidden = controller->promptType == PromptType::ForbidAttack;
    delay =
        KilnAnimUtility::SafePlay(animation, forbidden ? "ObstacleCueAni" : "ObstacleCanAttackAni");
  }
  PlaySound(Sounds::UI_TURN_OUT);
  // The button may be pressed before the delay is over; the handle lets OnExhibitionComplete
  // cancel the call.
  cor = pellam::Game::DelayedCall(BindWeak(&ObstacleInfo::ShowModel), delay);
}

void ObstacleInfo::LoadObstacleModel(std::string name) {
  // The hostage has one fixed model, whatever name the caller passed.
  if (obstacleType == ObstacleType::Woman) name = kHostageModel;
  const Ref<SceneObject> model = Resources::Template("Prefabs/Obstacle/" + name);
  if (!model) {
    Log::Error("LoadObstacleModel:name={0}", name);
    return;
  }
  // The panel is drawn over the field, and so is only what hangs under it.
  go_Obstacle = Instantiate(model, mTransPoint);
  go_Obstacle->SetActive(false);
}

void ObstacleInfo::ShowModel() {
  if (!go_Obstacle) return;
  go_Obstacle->SetActive(true);
  PlaySound(Sounds::UI_BUTTON);
}

void ObstacleInfo::OnCloseExhibition() {
  // The button stays on the screen while the heart flies.
  btn->SetInteractable(false);
  // The heart starts at the model's first child, so a hostage whose model failed to load closes
  // without the flight.
  if (obstacleType == ObstacleType::Woman && go_Obstacle && heart3D) {
    StartTask(FlyHeart());
  } else {
    OnExhibitionComplete();
  }
}

Task ObstacleInfo::FlyHeart() {
  const Ref<SceneObject> heart =
      Instantiate(heart3D, go_Obstacle->Child(0)->position(), Quat::Identity(), object());
  const Ref<Animation> clips = heart->GetComponent<Animation>();
  heart->SetLocalScale(0);
  PlaySound(Sounds::SE_SCORE_SHOW);
  co_await Seconds(KilnAnimUtility::SafePlay(clips, "HeartAniShow") + kHeartRest);

  Tween::Scale(heart, 1, kHeartFlight);
  // The scaling started above lasts the same 0.3 seconds, so waiting for the move covers both.
  co_await Tween::Move(heart, mTransPos->position(), kHeartFlight);
  PlaySound(Sounds::SE_RESULT_TROPHY);
  co_await Seconds(KilnAnimUtility::SafePlay(clips, "HearAniMiss"));
  OnExhibitionComplete();
}

void ObstacleInfo::OnExhibitionComplete() {
  pellam::Game::CancelCall(cor);
  Destroy(object());
  // The callback leaves the member before it runs, so the panel holds on to it no longer.
  std::exchange(OnComplete, {})();
}

void FenceObstacleContrl::Describe(Type<FenceObstacleContrl>& type) {
  type.Field("mAnimation", &FenceObstacleContrl::mAnimation)
      .Method("OnAttacked", &FenceObstacleContrl::OnAttacked)
      .Method("OnDie", &FenceObstacleContrl::OnDie);
}

void FenceObstacleContrl::Start() {
  if (const Ref<TargetManager> manager = TargetManager::Instance()) {
    manager->fenceObstacleContrl = this;
  }
}

void FenceObstacleContrl::OnAttacked() {
  // A shake that is under way is not restarted, and a late hit cannot cut off the breaking clip.
  // OnDie has no such check and interrupts a shake.
  if (!mAnimation->IsPlaying(kDoorHit) && !mAnimation->IsPlaying(kDoorDie)) {
    mAnimation->Play(kDoorHit);
  }
}

void FenceObstacleContrl::OnDie() { mAnimation->Play(kDoorDie); }
