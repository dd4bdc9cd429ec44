/*
 * Replaces the label's text once, at creation, with the language row for `id`, passing the current
 * text along.
 */
#include "game/app/kit/language_text.h"

#include "engine/ui/text.h"
#include "game/app/global.h"

REGISTER_COMPONENT(LanguageText);

void LanguageText::Describe(Type<LanguageText>& type) { type.Field("id", &LanguageText::id); }

void LanguageText::OnCreate() {
  const Ref<Text> label = GetComponent<Text>();
  label->SetText(Global::GetLanguage(id, label->text()));
}
