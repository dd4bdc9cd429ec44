/*
 * Shows the wording for the device's language and lets the close button end the game.
 */
#include "game/app/boot/error_view.h"

#include "engine/system/application.h"

REGISTER_COMPONENT(ErrorView);

void ErrorView::Start() {
  btn_close->onClick.Add(Bind(&ErrorView::shutdown));
  for (const Wording& wording : translations) {
    if (std::ranges::count(wording.languages, Device::language()) == 0) continue;
    title->SetText(wording.title);
    message->SetText(wording.message);
    closeLabel->SetText(wording.close);
  }
  // Comes after the loop, because a translated message brings its own "{0}".
  if (!subject.empty()) message->SetText(Replace(message->text(), "{0}", subject));
}

void ErrorView::shutdown() { Application::Quit(); }
