#pragma once

#include "engine/prelude.h"
#include "engine/system/save_queue.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

// Before the login of a start in a data folder that cannot be written: nothing of this run would
// be kept. The player may play on, warned, or quit and mend the folder first.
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
