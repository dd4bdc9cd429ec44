#include "game/app/boot/unsaved_start_view.h"

#include "engine/system/application.h"
#include "game/app/app.h"
#include "game/app/boot/unsaved_notice.h"

namespace {

constexpr int kMayNotWriteText = 148006;
constexpr int kFullText = 148010;

// The saves are tried all along, so mending the cause is enough: what to mend differs for a full
// disk, where the game has the right to write but no room.
std::string MessagePattern(WriteFault fault) {
  if (fault == WriteFault::Full) {
    return Global::GetLanguage(
        kFullText,
        "{0} You may play on: the game keeps trying to save. Free some room on that disk, and it "
        "saves all you have done, with no restart. Quit before that, and it is lost.");
  }
  return Global::GetLanguage(
      kMayNotWriteText,
      "{0} You may play on: the game keeps trying to save. Let it write there, and it saves all "
      "you have done, with no restart. Quit before that, and it is lost.");
}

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
  message->SetText(Format(MessagePattern(status.fault), WhyUnsaved(status)));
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
