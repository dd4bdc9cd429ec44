#include "game/app/boot/unsaved_start_view.h"

#include "engine/system/application.h"
#include "game/app/app.h"
#include "game/app/boot/unsaved_notice.h"

namespace {

constexpr int kMessageText = 148006;

}  // namespace

REGISTER_COMPONENT(UnsavedStartView);

void UnsavedStartView::Describe(Type<UnsavedStartView>& type) {
  type.Field("btnPlayOn", &UnsavedStartView::btnPlayOn)
      .Field("btnQuit", &UnsavedStartView::btnQuit)
      .Field("message", &UnsavedStartView::message);
}

void UnsavedStartView::Start() {
  btnPlayOn->onClick.Add(Bind(&UnsavedStartView::PlayOn));
  btnQuit->onClick.Add(Bind(&UnsavedStartView::Quit));
}

void UnsavedStartView::Show(const SaveQueue::Status& status, Action<> playOn) {
  playedOn = std::move(playOn);
  const std::string pattern = Global::GetLanguage(
      kMessageText,
      "{0} You may play on, but nothing you do will be kept. To keep your progress, let the game "
      "write there and start it again.");
  message->SetText(Format(pattern, WhyUnsaved(status)));
}

void UnsavedStartView::PlayOn() {
  PlaySound("UI_BUTTON");
  Destroy(object());
  playedOn();
}

void UnsavedStartView::Quit() {
  PlaySound("UI_BUTTON");
  Application::Quit();
}
