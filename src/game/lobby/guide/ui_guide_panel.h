#pragma once

#include "engine/prelude.h"

class ShootView;

// The guide's dialogue in the first levels.
class UIGuidePanel : public Component {
 public:
  void OnInit(int wordOrder, Ref<ShootView> view, Action<> done);
};
