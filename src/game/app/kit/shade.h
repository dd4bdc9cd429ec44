#pragma once

#include "engine/prelude.h"

// The dimmed screen behind a dialog. It knows how many stand on the screen, so that what would
// otherwise stay bright above every panel can step aside while one is up.
class Shade : public Component {
 public:
  static bool AnyShown() { return shown > 0; }

 private:
  void OnEnable() override { ++shown; }
  void OnDisable() override { --shown; }

  static inline int shown = 0;
};
