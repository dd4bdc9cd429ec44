/*
 * Two small interface components: one shows an object between pointer down and pointer up, the
 * other captions the cancel area and shows its hint while a held pointer lies inside it.
 */
#include "game/shooting/aiming/shoot_widgets.h"

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "game/app/global.h"

namespace {

constexpr int kCancelText = 107022;

}  // namespace

REGISTER_COMPONENT(ButtonTouchHandler);
REGISTER_COMPONENT(CancelShootCtrl);

void ButtonTouchHandler::Describe(Type<ButtonTouchHandler>& type) {
  type.Field("go", &ButtonTouchHandler::go);
}

void CancelShootCtrl::Describe(Type<CancelShootCtrl>& type) {
  type.Field("cancelAndroid", &CancelShootCtrl::cancelAndroid)
      .Field("cancelIOS", &CancelShootCtrl::cancelIOS)
      .Field("cancelTips", &CancelShootCtrl::cancelTips)
      .Field("cancelTipsTxt", &CancelShootCtrl::cancelTipsTxt);
}

void CancelShootCtrl::Start() {
  const std::string text =
      Global::isCnVersion ? std::string("取消") : Global::GetLanguage(kCancelText, "CANCEL");
  // Each caption is optional, and those present all get the same text.
  for (const Ref<Text>& caption : {cancelAndroid, cancelIOS, cancelTipsTxt}) {
    if (caption) caption->SetText(text);
  }
}

// The aiming finger came down elsewhere, so no press ever reaches this object.
void CancelShootCtrl::Update() {
  ShowHint(Input::pointerHeld() && Ui::Contains(object(), Input::pointerPosition()));
}

void CancelShootCtrl::ShowHint(bool shown) {
  // The new state is stored before the comparison, so the hint is switched only on a change.
  // Disabling the component passes false, which hides a hint left showing.
  if (std::exchange(touched, shown) != shown && cancelTips) cancelTips->SetActive(shown);
}
