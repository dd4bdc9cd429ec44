#pragma once

#include "engine/prelude.h"
#include "engine/ui/pointer.h"

namespace engine {
class Text;
}

// Shows an object for as long as its button is held.
class ButtonTouchHandler : public Component, public PointerHandler {
 public:
  static void Describe(Type<ButtonTouchHandler>& type);

 private:
  void OnPointerDown(const PointerEvent& event) override { go->SetActive(true); }
  void OnPointerUp(const PointerEvent& event) override { go->SetActive(false); }

  Ref<SceneObject> go;
};

// The area in which a release cancels the shot. It shows a hint while the finger is on it; the
// shooter knows it by its tag.
class CancelShootCtrl : public Component {
 public:
  static void Describe(Type<CancelShootCtrl>& type);

 private:
  void Start() override;
  void Update() override;
  void OnDisable() override { ShowHint(false); }
  void ShowHint(bool shown);

  Ref<Text> cancelAndroid;
  Ref<Text> cancelIOS;
  Ref<SceneObject> cancelTips;
  Ref<Text> cancelTipsTxt;
  bool touched = false;
};
