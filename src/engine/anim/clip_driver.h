#pragma once

#include <memory>

#include "engine/anim/clip.h"
#include "engine/core/component.h"

namespace engine {

class Puppet;

// What the clip player and the state machine share: a place in the frame, and a puppet.
class ClipDriver : public Component {
 public:
  ClipDriver();
  ~ClipDriver() override;

  // Runs every enabled driver. The frame calls these two.
  static void AdvanceAll();
  static void PoseLateStarters();

  // Writes the present pose at once.
  virtual void Sample() = 0;

  // Runs on real time, for what must move while the game is paused.
  bool unscaledTime = false;

 protected:
  virtual void Advance(float seconds) = 0;
  void OnCreate() override;
  Puppet& puppet();

  // Something began after this frame's animation, and must be posed before it is drawn.
  bool needsPose_ = false;

 private:
  std::unique_ptr<Puppet> puppet_;
};

}  // namespace engine
