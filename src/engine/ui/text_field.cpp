/*
 * Edits one line of text from typed characters once it has been tapped, and shows it in the label
 * with a bar at the end while editing. Typed characters pass through Take to SetText, which
 * reports real changes only.
 */
#include "engine/ui/text_field.h"

#include "engine/core/strings.h"
#include "engine/input/input.h"

namespace engine {

REGISTER_COMPONENT(TextField);

void TextField::Describe(Type<TextField>& type) {
  type.Extends<Control>()
      .Field("text", &TextField::text_)
      .Field("label", &TextField::label_)
      .Field("maxLength", &TextField::maxLength_);
}

void TextField::SetText(std::string text) {
  if (std::exchange(text_, std::move(text)) != text_) onValueChanged(text_);
}

void TextField::Update() {
  if (Input::pointerPressed() && !Ui::Contains(object(), Input::pointerPosition())) EndEdit();
  // Checked for each character, because a newline ends the edit and what was typed after it is
  // dropped.
  for (char32_t character : DecodeUtf8(Input::typedText())) {
    if (editing_) Take(character);
  }
  if (label_) label_->SetText(editing_ ? text_ + "|" : text_);
}

void TextField::Take(char32_t character) {
  if (character == U'\n') return EndEdit();
  std::u32string characters = DecodeUtf8(text_);
  if (character == U'\b' && !characters.empty()) characters.pop_back();
  // The limit counts code points, not bytes.
  if (character >= U' ' && std::ssize(characters) < maxLength_) characters += character;
  SetText(EncodeUtf8(characters));
}

void TextField::EndEdit() {
  if (std::exchange(editing_, false)) onEndEdit(text_);
}

}  // namespace engine
