#pragma once

#include "engine/prelude.h"
#include "engine/system/save_queue.h"
#include "engine/ui/text.h"

// Why the saves cannot reach the disk and where, in the player's language; empty for a fault that
// the next try may mend.
std::string WhyUnsaved(const engine::SaveQueue::Status& status);

// Says on every screen that the progress is not being kept, for as long as the saves fail for a
// cause that trying again will not soon mend, and goes once a save lands. The saves go on being
// tried meanwhile, so a folder that is mended during play gets all that was held.
class UnsavedNotice : public Component {
 public:
  static void Describe(Type<UnsavedNotice>& type);

 private:
  void Start() override;
  void Update() override;
  void Show(const engine::SaveQueue::Status& status);

  Ref<SceneObject> strip;
  Ref<Text> detail;
  engine::SaveQueue::Status shown;
};
