#pragma once

#include "engine/prelude.h"
#include "engine/system/save_queue.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

// Before the login of a start in a data folder that cannot be written: nothing of this run is kept
// until the cause is mended, which the player may do while playing on, or quit first.
class UnsavedStartView : public Component {
 public:
  static void Describe(Type<UnsavedStartView>& type);

  // The fault that was found, and what PLAY ON goes on with.
  void Show(const engine::SaveQueue::Status& status, Action<> playOn);

 private:
  void Start() override;
  void PlayOn();
  void Quit();

  Ref<Button> btnPlayOn;
  Ref<Button> btnQuit;
  Ref<Text> message;
  Action<> playedOn;
};
