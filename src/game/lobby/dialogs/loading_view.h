#pragma once

#include "engine/messaging/event_bus.h"

#include "engine/prelude.h"
#include "engine/ui/text.h"

inline constexpr EventName<bool> kLoadingProgress{"LoadingProgress"};
// Covers the screen from "LoadingProgress" true until it is false and four real seconds have
// passed, and then lets the battle's scene in.
class LoadingView : public Component {
 public:
  static void Describe(Type<LoadingView>& type);

  bool isShowing() const { return m_IsUpdate; }

 private:
  void OnCreate() override;
  void Update() override;
  void GetProgress(bool loading);
  static void OnShowBanner();
  static void OnHideBanner();

  // The fade-in clip shows it.
  Ref<SceneObject> goCanvas;
  bool m_CloseHide = false;
  bool m_IsUpdate = false;
  double m_LastUpdateTime = 0;
};

// Runs a rectangle along x, over and over.
class LoadingSlide : public Component {
 public:
  static void Describe(Type<LoadingSlide>& type);

  void jumpLoop() { flag = false; }

 private:
  static constexpr float kStart = -100;
  static constexpr float kEnd = 5;

  void Update() override;

  Ref<SceneObject> rt_slide;
  // For each frame.
  float STEP = 0;
  float progress = kStart;
  bool flag = true;
};

// Two rings that turn against each other, and a text that pulses once the load is done.
class LoadingUI : public Component {
 public:
  static void Describe(Type<LoadingUI>& type);

  void OnLoaded();

 private:
  void Update() override;

  Ref<SceneObject> annular_big;
  Ref<SceneObject> annular_small;
  Ref<Text> tapToStart;
};
