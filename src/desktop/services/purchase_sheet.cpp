/*
 * Slides a sheet in over the stopped game and hands the player's choice to one callback. Show
 * fills in the texts and connects both buttons; from then on Advance moves the sheet each frame
 * and looks for the back key or a due preset answer. Buttons, back key and preset all end in
 * Answer, where Close lets the first one through.
 */
#include "desktop/services/purchase_sheet.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/global.h"

namespace desktop {
namespace {

constexpr float kPresetAnswerSeconds = 0.8f;

}  // namespace

REGISTER_COMPONENT(PurchaseSheet);

void Listing::Describe(Type<Listing>& type) {
  type.Field("id", &Listing::id)
      .Field("titleId", &Listing::titleId)
      .Field("descriptionId", &Listing::descriptionId)
      .Field("price", &Listing::price);
}

void PurchaseSheet::Describe(Type<PurchaseSheet>& type) {
  type.Extends<Overlay>()
      .Field("sheet", &PurchaseSheet::sheet)
      .Field("title", &PurchaseSheet::title)
      .Field("description", &PurchaseSheet::description)
      .Field("price", &PurchaseSheet::price)
      .Field("confirm", &PurchaseSheet::confirm)
      .Field("cancel", &PurchaseSheet::cancel);
}

void PurchaseSheet::Show(const Listing& listing, std::optional<bool> presetAnswer,
                         Action<bool> onAnswer) {
  preset = presetAnswer;
  answered = std::move(onAnswer);
  title->SetText(Global::GetLanguage(listing.titleId));
  description->SetText(Global::GetLanguage(listing.descriptionId));
  price->SetText(listing.price);
  confirm->onClick.Add(Bind(&PurchaseSheet::Answer, true));
  cancel->onClick.Add(Bind(&PurchaseSheet::Answer, false));
  // Puts the sheet at its starting place at once, without waiting for the first Advance.
  Slide();
}

void PurchaseSheet::Advance() {
  Slide();
  // Back counts as a refusal and wins over a preset answer due in the same frame. The test on
  // `preset` asks whether there is one, so a preset false is given too.
  if (Input::backPressed()) {
    Answer(false);
  } else if (preset && secondsShown() >= kPresetAnswerSeconds) {
    Answer(*preset);
  }
}

// At 0.1 s entrance() is 1 - 0.5³ = 0.875, so a sheet 400 high stands at -50.
void PurchaseSheet::Slide() { sheet->SetAnchoredPosition({0, (entrance() - 1) * sheet->size().y}); }

void PurchaseSheet::Answer(bool confirmed) {
  if (Close()) answered(confirmed);
}

}  // namespace desktop
