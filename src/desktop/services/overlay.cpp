#include "desktop/services/overlay.h"

#include <algorithm>

namespace desktop {
namespace {

constexpr float kEntranceSeconds = 0.2f;
// The game learns the outcome a few frames after it has resumed. The empty overlay goes on taking
// touches until then, so that no tap can close the panel that is about to be answered.
constexpr int kLingerFrames = 4;

Task Linger(Ref<SceneObject> overlay) {
  co_await Frames(kLingerFrames);
  Destroy(overlay);
}

}  // namespace

void Overlay::Describe(Type<Overlay>& type) { type.Field("content", &Overlay::content); }

void Overlay::OnEnable() {
  Scenes::Persist(object());
  Frame::BeginStandstill(object());
}

void Overlay::Update() {
  if (closed) return;
  ++framesShown;
  Advance();
}

float Overlay::entrance() const {
  const float left = 1 - std::min(1.0f, secondsShown() / kEntranceSeconds);
  return 1 - left * left * left;
}

bool Overlay::Close() {
  if (std::exchange(closed, true)) return false;
  content->SetActive(false);
  Frame::EndStandstill();
  StartTask(Linger(object()));
  return true;
}

}  // namespace desktop
