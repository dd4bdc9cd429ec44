/*
 * Keeps a clamped value and mirrors it in a bar's fill and a handle's anchors; pointer input
 * passes through SetFill to SetValue, as code's changes do.
 */
#include "engine/ui/slider.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Type<Slider>& type) {
  type.Field("value", &Slider::value_)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("draggable", &Slider::draggable_)
      .Field("bar", &Slider::bar_)
      .Field("handle", &Slider::handle_);
}

void Slider::OnCreate() {
  Show();
  // Read only here, at creation.
  if (!draggable_) return;
  const Ref<EventTrigger> touches = object()->GetOrAddComponent<EventTrigger>();
  touches->onPointerDown.Add(BindWeak(&Slider::DragTo));
  touches->onDrag.Add(BindWeak(&Slider::DragTo));
}

void Slider::SetValue(float newValue) {
  const float before = value();
  value_ = newValue;
  // Clamped before comparing, so pushing past a bound already reached raises no event.
  value_ = value();
  Show();
  if (value_ != before) onValueChanged(value_);
}

void Slider::Show() {
  if (bar_) bar_->SetFill(fill());
  if (handle_)
    handle_->SetAnchors({fill(), handle_->anchorMin().y}, {fill(), handle_->anchorMax().y});
}

void Slider::DragTo(PointerEvent event) {
  const Rect track = object()->rect();
  // On a track from -100 to 100, x = 50 gives 0.75; SetValue clamps what lies outside.
  SetFill(
      math::InverseLerp(track.xMin(), track.xMax(), Ui::ScreenToLocal(object(), event.position).x));
}

}  // namespace engine
