#pragma once

#include "desktop/services/overlay.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace desktop {

// A full-screen advertisement. It closes by itself when its count-down ends, or earlier by its
// close button, which forfeits a reward.
class AdCard : public Overlay {
 public:
  struct Showing {
    bool rewarded = false;
    // Chooses the poster.
    int serial = 0;
    // Closes part of the way through, as an impatient player would.
    bool skipped = false;
    // Told whether the count-down ran to its end.
    Action<bool> onClosed;
  };

  static void Describe(Type<AdCard>& type);

  void Show(Showing wanted);

 private:
  void Advance() override;
  void Dismiss();
  void Refresh();

  float seconds = 3;
  Ref<SceneObject> card;
  Ref<SceneObject> posters;
  Ref<SceneObject> progress;
  Ref<Text> countdown;
  Ref<Text> caption;
  Ref<Button> close;
  Showing showing;
};

}  // namespace desktop
