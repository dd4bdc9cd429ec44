#pragma once

#include "engine/prelude.h"

// The dimmed screen behind a dialog. It knows how many stand on the screen, so that what would
// otherwise stay bright above every panel can step aside while one is up.
class Shade : public Component {
 public:
  static bool AnyShown() { return shown > 0; }

 private:
  void OnEnable() override { Count(true); }
  void OnDisable() override { Count(false); }
  void OnDestroy() override { Count(false); }
  void Count(bool on);

  static inline int shown = 0;
  bool counted = false;
};
