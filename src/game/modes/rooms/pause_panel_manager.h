#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"

class PracticeShootView;

// The pause of a room battle: a panel that lives as long as the game and that the battle's view
// opens and closes.
class PausePanelManager : public Component {
 public:
  static void Describe(Type<PausePanelManager>& type);
  static Ref<PausePanelManager> current() { return sCurrent; }

  // Both answer how long their clip takes.
  float OnPause();
  float OnResume();
  void OnClickBtnMain();
  void DoJob(int stageId);

  Ref<PracticeShootView> praShootView;

 private:
  void OnCreate() override;
  void Start() override;
  void OnClickClose();
  void Leave();

  static inline Ref<PausePanelManager> sCurrent;

  Ref<Button> btnMain;
  Ref<Button> btnClose;
  Ref<Animation> mAnimation;
  Ref<SceneObject> goPoint;
  bool leaving = false;
};
