#pragma once

#include <optional>
#include <string>

#include "desktop/services/overlay.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace desktop {

// A product on the local store's shelf.
struct Listing {
  static void Describe(Type<Listing>& type);

  std::string id;
  // Rows of the language table.
  int titleId = 0;
  int descriptionId = 0;
  std::string price;
};

// Asks the player to confirm or cancel a purchase.
class PurchaseSheet : public Overlay {
 public:
  static void Describe(Type<PurchaseSheet>& type);

  // With a preset answer the sheet gives it by itself after a moment.
  void Show(const Listing& listing, std::optional<bool> presetAnswer, Action<bool> onAnswer);

 private:
  void Advance() override;
  void Answer(bool confirmed);
  void Slide();

  Ref<SceneObject> sheet;
  Ref<Text> title;
  Ref<Text> description;
  Ref<Text> price;
  Ref<Button> confirm;
  Ref<Button> cancel;
  std::optional<bool> preset;
  Action<bool> answered;
};

}  // namespace desktop
