#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

// One line that the player can type into after tapping it. Fields: text, label, maxLength.
class TextField : public Control {
 public:
  static void Describe(Type<TextField>& type);

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // The text that shows what is typed.
  void SetLabel(Ref<Text> label) { label_ = std::move(label); }

  Event<std::string> onValueChanged{this};
  Event<std::string> onEndEdit{this};

 private:
  void OnPointerClick(const PointerEvent& event) override { editing_ = accepts(); }
  void Update() override;
  void Take(char32_t character);
  void EndEdit();

  std::string text_;
  Ref<Text> label_;
  int maxLength_ = 64;
  bool editing_ = false;
};

}  // namespace engine
