#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace engine {

// A value between two bounds, shown by an image's fill and a handle that runs along the object's
// width. It is a plain bar unless `draggable`. Fields: value, minValue, maxValue, bar, handle.
class Slider : public Component, public Fillable {
 public:
  static void Describe(Type<Slider>& type);

  float value() const { return math::Clamp(value_, minValue, std::max(minValue, maxValue)); }
  void SetValue(float value);
  // The value as a share of the range.
  float fill() const override { return math::InverseLerp(minValue, maxValue, value()); }
  void SetFill(float fill) override { SetValue(math::Lerp(minValue, maxValue, fill)); }

  float minValue = 0;
  float maxValue = 1;
  Event<float> onValueChanged{this};

 private:
  void OnCreate() override;
  void LateUpdate() override { Show(); }
  void Show();
  void DragTo(PointerEvent event);

  float value_ = 0;
  bool draggable_ = false;
  Ref<Image> bar_;
  Ref<SceneObject> handle_;
};

}  // namespace engine
