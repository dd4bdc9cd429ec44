#pragma once

#include <string>

#include "engine/ui/pointer.h"

namespace engine {

// The base of what the player can press. It is drawn sunk while pressed and dimmed while it is not
// interactable, when it still stops touches. Fields: interactable, pressedScale, disabledColor.
class Control : public Component, public PointerHandler {
 public:
  static void Describe(Type<Control>& type);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Enabled and interactable, as are all groups above it.
  bool accepts() const;

  float drawnScale() const { return pressed_ && interactable_ ? pressedScale : 1; }
  Color tint() const { return interactable_ ? Color::White() : disabledColor; }

  float pressedScale = 0.94f;
  Color disabledColor{0.72f, 0.72f, 0.72f};

 protected:
  void OnPointerDown(const PointerEvent& event) override { pressed_ = accepts(); }
  void OnPointerUp(const PointerEvent& event) override { pressed_ = false; }
  void OnDisable() override { pressed_ = false; }

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

// A template can wire it without code: `Button: {call: OnClose}` calls that described method on
// `target`, or else on the nearest object at or above the button that has it, with `argument`.
class Button : public Control {
 public:
  static void Describe(Type<Button>& type);

  // As if the player had tapped it.
  void Click();

  Event<> onClick{this};

 private:
  void OnPointerClick(const PointerEvent& event) override { Click(); }
  void Validate() const override;
  Ref<SceneObject> Callee() const;

  std::string call_;
  std::string argument_;
  Ref<SceneObject> target_;
};

// A switch. Fields: isOn, and the objects whenOn and whenOff, which it shows in turn.
class Toggle : public Control {
 public:
  static void Describe(Type<Toggle>& type);

  bool isOn() const { return isOn_; }
  // Tells the listeners of a change, unless asked not to.
  void SetOn(bool on, bool notify = true);

  Event<bool> onValueChanged{this};

 private:
  void OnCreate() override { SetOn(isOn_, false); }
  void OnPointerClick(const PointerEvent& event) override;

  bool isOn_ = false;
  Ref<SceneObject> whenOn_;
  Ref<SceneObject> whenOff_;
};

}  // namespace engine
