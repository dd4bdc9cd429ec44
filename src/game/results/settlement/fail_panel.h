#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/local/player_proxy.h"

class ShootView;

// The end of a lost level ("UnPack/FailPanel"). It takes a stamina point as it opens, and offers
// another try while any is left.
class FailPanel : public Component {
 public:
  static void Describe(Type<FailPanel>& type);

  void OnInit(Orv::Data::PlayerProxy& pProxy, Ref<ShootView> battleView, Action<> Callback);

 private:
  void OnCreate() override;

  void ShowHearts(int count);
  Task BreakHeart(int index);
  void OnClickReplay();
  void OnClickClose() { doJob(); }

  Ref<Text> mTextLv;
  Ref<Button> btnRePlay;
  Ref<Button> btnClose;
  // The full hearts, and the empty ones that cover them.
  Ref<SceneObject> mTrans;
  Ref<SceneObject> mTransGrayHeart;
  Ref<SceneObject> heartPoint;

  Action<> doJob;
  Ref<ShootView> view;
};
