/*
 * Decides whether a control may react to the user, and carries out the click. A button sends its
 * named method to the nearest object that has it, then runs its own callback; a toggle flips its
 * state and switches two objects to match. Clicks on both pass through accepts first, while SetOn
 * does not ask.
 */
#include "engine/ui/button.h"

#include "engine/core/format.h"
#include "engine/ui/canvas.h"

namespace engine {

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);

void Control::Describe(Type<Control>& type) {
  type.Field("interactable", &Control::interactable_)
      .Field("pressedScale", &Control::pressedScale)
      .Field("disabledColor", &Control::disabledColor);
}

bool Control::accepts() const {
  if (!interactable_ || !activeAndEnabled()) return false;
  // One enabled group that is not interactable, on the object or above it, is enough to refuse.
  for (Ref<SceneObject> each = object(); each; each = Ref(each->parent())) {
    const Ref<CanvasGroup> group = each->GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

void Button::Describe(Type<Button>& type) {
  type.Extends<Control>()
      .Field("call", &Button::call_)
      .Field("argument", &Button::argument_)
      .Field("target", &Button::target_);
}

Ref<SceneObject> Button::Callee() const {
  Ref<SceneObject> callee = target_ ? target_ : object();
  while (callee && !callee->HasMethod(call_)) callee = Ref(callee->parent());
  return callee;
}

void Button::Click() {
  if (!accepts()) return;
  if (!call_.empty()) {
    const Ref<SceneObject> callee = Callee();
    if (callee) callee->Send(call_, argument_);
    if (!callee) Validate();
  }
  onClick();
}

void Button::Validate() const {
  // An empty name is no fault: such a button has just its callback.
  if (!call_.empty() && !Callee()) ReportFault(Format("nothing has the method '{0}'", call_));
}

void Toggle::Describe(Type<Toggle>& type) {
  type.Extends<Control>()
      .Field("isOn", &Toggle::isOn_)
      .Field("whenOn", &Toggle::whenOn_)
      .Field("whenOff", &Toggle::whenOff_);
}

void Toggle::SetOn(bool on, bool notify) {
  // The state is stored before the callback runs. The two objects are set even without a change,
  // which brings them in line with the state.
  const bool changed = std::exchange(isOn_, on) != on;
  if (whenOn_) whenOn_->SetActive(on);
  if (whenOff_) whenOff_->SetActive(!on);
  if (changed && notify) onValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (accepts()) SetOn(!isOn_);
}

}  // namespace engine
