#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/tween/targets.h"

namespace engine {

// Overlay lies over all cameras, with one world unit to a screen pixel. Camera stands in front of
// its camera (and is an overlay while it has none). World stays where its object is.
enum class CanvasMode { Overlay, Camera, World };

// The top of a piece of interface. It sizes its object to the screen and draws what is under it in
// hierarchy order, models and particles included. Among equal sort orders, a canvas made later lies
// above. One that is under another canvas is only a rectangle, unless it overrides the sorting.
class Canvas : public Component {
 public:
  static void Describe(Type<Canvas>& type);

  // The outermost canvas at or above an object.
  static Ref<Canvas> Of(const Ref<SceneObject>& object);
  // Those that draw on their own, from the bottom to the top.
  static std::vector<Ref<Canvas>> Stack();

  bool isRoot() const;
  // Empty for an overlay.
  Ref<Camera> viewer() const;
  // Screen pixels to one unit of the canvas.
  float scaleFactor() const;

  Vec2 ToScreen(Vec3 world) const;
  // Where a screen point lies in the own space of an object on this canvas.
  std::optional<Vec2> ToLocal(const SceneObject& object, Vec2 screen) const;
  // The upright screen rectangle around an object's.
  Rect ScreenRectOf(const SceneObject& object) const;

  // Fits a root canvas to the screen. It happens by itself every frame.
  void Place();

  CanvasMode mode = CanvasMode::Overlay;
  Ref<Camera> camera;
  float planeDistance = 100;
  int sortOrder = 0;
  bool overrideSorting = false;
  // The size that the canvas was laid out for, and whether its width (0) or height (1) is matched.
  Vec2 referenceSize{640, 1136};
  float match = 0;

 private:
  void OnCreate() override;
  void OnEnable() override { Place(); }

  bool placed_ = false;
};

// Fades everything under it, and can make it deaf or transparent to touches.
class CanvasGroup : public Component, public Fadeable {
 public:
  // Fields: alpha, interactable, blocksRaycasts.
  static void Describe(Type<CanvasGroup>& type);

  float alpha() const override { return alpha_; }
  void SetAlpha(float alpha) override { alpha_ = alpha; }

  bool interactable = true;
  bool blocksRaycasts = true;

 private:
  float alpha_ = 1;
};

// Cuts what is under it, and its touches, to its rectangle.
class Mask : public Component {};

}  // namespace engine
