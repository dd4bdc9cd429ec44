/*
 * Creates a tip from its template, sets its text, plays its clip and removes it after a delay.
 */
#include "game/app/kit/alert_tips.h"

#include "engine/anim/animation.h"
#include "engine/ui/text.h"
#include "game/app/kit/kit_utils.h"
#include "game/app/tasks/game.h"

namespace {

constexpr char kClip[] = "TipsAnimation";
constexpr float kClipSpeed = 0.3f;
// Counted from the start of the clip; at speed 0.3, one second covers 0.3 seconds of it.
constexpr float kLifeSeconds = 1;

}  // namespace

REGISTER_COMPONENT(AlertTips);

void AlertTips::Describe(Type<AlertTips>& type) {
  type.Field("tipsContent", &AlertTips::tipsContent).Field("mAnimation", &AlertTips::mAnimation);
}

void AlertTips::ShowTips(std::string content, Vec3 position) {
  const Ref<SceneObject> made =
      tarsk::Utils::CreateGameObjectWithName("Unpack/AlertTips", {}, position);
  if (const Ref<AlertTips> tip = made ? made->GetComponent<AlertTips>() : nullptr)
    tip->Show(std::move(content));
}

void AlertTips::Show(std::string content) {
  tipsContent->SetText(std::move(content));
  // The text is already replaced here, and returning keeps a second removal from being scheduled.
  if (mAnimation->IsPlaying(kClip)) return;
  mAnimation->SetSpeed(kClip, kClipSpeed);
  mAnimation->Play(kClip);
  cor = pellam::Game::DelayedCall(Bind([this] { Destroy(object()); }), kLifeSeconds);
}

// A tip destroyed early must take its pending call with it, since that call uses this object.
void AlertTips::OnDestroy() { pellam::Game::CancelCall(cor); }
