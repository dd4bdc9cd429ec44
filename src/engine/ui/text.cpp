/*
 * Registers each Text when it is created and, in the layout phase of every frame, sizes the active
 * ones to their letters.
 */
#include "engine/ui/text.h"

#include <cmath>

namespace engine {
namespace {

std::vector<Ref<Text>> texts;

void FitTexts() {
  // Drops the texts that no longer exist before any is used.
  std::erase(texts, nullptr);
  for (const Ref<Text>& text : texts) {
    if (text->activeAndEnabled()) text->FitObject();
  }
}

}  // namespace

REGISTER_COMPONENT(Text);
REGISTER_FRAME_STEP(Phase::Layout, 10, FitTexts);

void Text::Describe(Type<Text>& type) {
  DescribeTextStyle(type.Extends<Graphic>()
                        .Field("text", &Text::text_)
                        .Field("fitWidth", &Text::fitWidth)
                        .Field("fitHeight", &Text::fitHeight));
}

void Text::OnCreate() { texts.emplace_back(this); }

void Text::FitObject() {
  // Width goes first, because the height is measured by wrapping to it. Rounding up keeps the
  // letters inside.
  if (fitWidth) object()->SetSize({std::ceil(preferredWidth()), object()->size().y});
  if (fitHeight) object()->SetSize({object()->size().x, std::ceil(preferredHeight())});
}

}  // namespace engine
