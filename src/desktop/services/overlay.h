#pragma once

#include "engine/prelude.h"

namespace desktop {

// A screen of the platform that lies over the game. The game stands still and gets no input until
// it closes. Tweens and tasks stand still too, so an overlay moves itself from Advance.
class Overlay : public Component {
 public:
  static void Describe(Type<Overlay>& type);

 protected:
  // Lets the game go on. Only the first call counts, and only it answers true.
  bool Close();
  // From 0 to 1 while the overlay comes in, slowing down.
  float entrance() const;
  float secondsShown() const { return static_cast<float>(framesShown) * Time::kFrameSeconds; }

 private:
  virtual void Advance() = 0;

  void OnEnable() override;
  void Update() override;

  Ref<SceneObject> content;
  int framesShown = 0;
  bool closed = false;
};

}  // namespace desktop
